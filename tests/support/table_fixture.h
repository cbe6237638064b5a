#pragma once

#include <string>
#include <vector>

#include "engine/game.h"

// A few readable lines per table state for the betting and settlement tests.
// Every seat starts empty; the helpers seat players and set what a rule reads.
namespace table {

// Clears the engine object and the shared globals the betting rules read,
// and empties every seat.
void reset();

// A player in the hand with this stack (chips at the start of the hand) and
// this much put in.
void seat(int s, int stack, int bet);
// The same, folded.
void folded(int s, int stack, int bet);
// The same, all-in from this street + 1 (the record's first field).
void allIn(int s, int stack, int bet, int allInStreet = 1);

// Hand strength as the settlement's rating leaves it: the best of the three
// family values, and the two tie-break numbers.
void hand(int s, int value, int ranks = 0, int tiebreak = 0);

int stackSum();

}  // namespace table

namespace table {

// Deals distinct random cards to every seat and the board, as the deal leaves
// them (hole cards in the card stores, the combinations built), from the
// seeded generator.
void dealCards();

// Gives a seat its two hole cards (seat 9: the human) and the board its five
// cards, and builds the combinations, as the deal leaves them.
void holeCards(int s, const char* first, const char* second);
void boardCards(const char* a, const char* b, const char* c, const char* d, const char* e);

// The sounds the betting rules played, in order, as "file:async". Installed
// by reset(); message boxes go to the platform's test log.
const std::vector<std::string>& feedback();
// Forgets what was recorded.
void clearFeedback();

}  // namespace table
