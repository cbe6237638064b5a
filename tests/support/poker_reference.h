#pragma once

#include <cstdint>

#include "engine/cards/card.h"

// An evaluator written from the ordinary rules of poker, independent of the
// game's analysers: a hand's score orders hands exactly as the rules do.
namespace reference {

enum Category {
    kHighCard, kPair, kTwoPairs, kTrips, kStraight, kFlush, kFullHouse, kQuads, kStraightFlush
};

// Score of exactly five cards: the category, then the ranks that decide
// between hands of that category, most important first.
std::int64_t scoreFive(const Card* cards);
int categoryOf(std::int64_t score);

// Best five of two hole cards and five board cards (any five of the seven).
std::int64_t bestTexas(const Card* hole, const Card* board);
// Best Omaha hand: exactly two of four hole cards with exactly three of five
// board cards.
std::int64_t bestOmaha(const Card* hole, const Card* board);

// The category the game's hand value stands for (made hands only).
int categoryOfGameValue(int value);

}  // namespace reference
