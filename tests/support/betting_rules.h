#pragma once

#include <string>

#include "support/headless_table.h"

// The rules of betting every whole hand must keep, measured against the
// state around each action and at the hand's end, never against the game's
// own bookkeeping of who is due.
namespace headless {

// The first rule the hand broke, described with the seat and the street, or
// an empty text. All-ins keep the rules too: one that lifts the level is a
// raise, within the Limit size, the Pot Limit maximum and the raise cap.
std::string brokenRule(const HandResult& hand, const TableConfig& config);

// The hand's actions one a line, to read a failure by.
std::string handLog(const HandResult& hand);

}  // namespace headless
