#pragma once

#include "engine/game.h"

// The human's bet reached his stack: he has entered the pot, goes all-in with
// all he has, and his panel shows it.
inline void putHumanAllIn(Game& g)
{
    if (g.action[9] < kActionCall) ++g.enteredPot;
    g.seatEnteredPot[9] = 1;
    g.action[9] = kActionFold;
    g.bet[9] = g.stack[9];
    g.markAllIn(9);
    g.allInHappened = 1;
    ++g.allInCount;
    g.drawSeatPanel(9);
}
