#pragma once

#include "engine/game.h"

// The largest raise Pot Limit allows `seat` on top of its call: the pot as it
// stands once the seat has called, every chip bet in the hand plus the
// seat's amount to call. Game::pot may lag behind the bets until the money is
// redrawn, so the bets themselves are summed.
inline int potLimitRaise(Game& g, int seat)
{
    int bets = 0;
    for (int s = 0; s < 10; ++s) bets += g.bet[s];
    const int level = g.betLevel(0);
    const int toCall = level > g.bet[seat] ? level - g.bet[seat] : 0;
    return bets + toCall;
}
