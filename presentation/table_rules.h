#pragma once

#include <cstdlib>

#include "engine/game.h"

// Small readings of the table state shared by the drawing files.

// A seat's amount text as a number; "_" (none) and anything else without
// leading digits read as 0.
inline int amountTextValue(const char* text) { return static_cast<int>(std::atol(text)); }

// Pot Limit or No Limit: the human sizes bets on the bet panel.
inline bool panelStructure(const Game& g) { return g.structure == kPotLimit || g.structure == kNoLimit; }

inline int sumOf(const int (&values)[10])
{
    int total = 0;
    for (int v : values) total += v;
    return total;
}

inline bool hasAllInRecord(const Game& g, int seat) { return g.allInRecord[seat].street != 0; }

// The seat can still be matched by a raise: in the hand, seated, not all-in.
inline bool canStillBet(const Game& g, int seat)
{
    return !g.outOfBetting[seat] && !g.seatEmpty[seat] && !hasAllInRecord(g, seat);
}

// Number of decimal digits of a positive amount (1 for 0 and below).
inline int digitCount(int value)
{
    int n = 1;
    while (value >= 10) { value /= 10; ++n; }
    return n;
}
