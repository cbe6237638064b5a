#pragma once

#include "engine/game.h"

// Seat searches that walk round the table. Each takes at most one lap, so a
// restored or hand-built state with every seat empty never loops or indexes
// outside the seat arrays.

// A seat number taken modulo 10 into 0..9, also for negative numbers.
constexpr int wrapSeat(int seat) { return ((seat % 10) + 10) % 10; }

// The first occupied seat after `seat` (wrapping from 9 to 0); the human's
// seat 9 when no other seat is occupied, since the human always plays.
inline int nextOccupiedSeat(const Game& g, int seat)
{
    for (int step = 1; step <= 10; ++step) {
        const int s = wrapSeat(seat + step);
        if (!g.seatEmpty[s]) return s;
    }
    return 9;
}

// Moves the dealer between hands: the small blind goes to the next occupied
// seat, and that seat opens the computer loop and counts as the last actor.
inline void moveDealer(Game& g)
{
    g.firstSeat = nextOccupiedSeat(g, g.firstSeat);
    g.loopSeat = g.firstSeat;
    g.lastActorSeat = g.firstSeat;
}
