#pragma once

#include <cstdint>

#include "engine/rating/analysers.h"

// Sorts five cards by rank and rates them for one slot: exactly what
// sortByRank(row, 5) followed by rateHand(..., row, slot, 5) leave in the
// row, the analysers' slots and the tie-break numbers, and the same return.
// `cards` holds a bit per card code of the row; 0 (a card outside the pack or
// one card twice) or a pre-flop street takes the plain sequence.
int rateFiveCards(AnalisBasic& pairs, AnalisWithFlash& flush, AnalisWithStrait& straight, Card* row, int slot,
                  std::uint64_t cards);

// The five cards of a row as a set, a bit per card code; 0 when one is not a
// card of the pack or two are the same.
std::uint64_t fiveCardSet(const Card* row);
