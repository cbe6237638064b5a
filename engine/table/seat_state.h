#pragma once

#include "engine/game.h"
#include "engine/globals.h"

// The two ways a seat can stand in the hand, as every rule reads them.
//
// A seat is folded when it is out of betting and never went all-in (empty
// seats count as folded). An all-in seat is out of betting too, but it still
// contests every pot it reached, whatever its all-in share came to: the share
// may round down to 0 and the seat has still not folded.

inline bool seatFolded(const Game& g, int seat)
{
    return g.outOfBetting[seat] != 0 && g.allInRecord[seat].street == 0;
}

// A seat still contesting the pot: in the betting, or all-in.
inline bool seatInHand(const Game& g, int seat)
{
    return !seatFolded(g, seat);
}

// The all-in record of a seat whose bet the settlement cut back to what the
// next highest bet matched.
constexpr int kCutBack = 22;

// All-in at some street (the settlement's cut-back mark included).
inline bool seatAllIn(const Game& g, int seat)
{
    return g.allInRecord[seat].street != 0;
}

// The human is still in the betting and has not matched the level: the
// betting cannot close before he has called or folded, however little he
// owes.
inline bool humanOwesChips(Game& g)
{
    return !g.outOfBetting[9] && g.betLevel(0) > g.bet[9];
}

// Plays on at this table: at a single table a seat that can post the big
// blind (a shorter one leaves at the next hand); in a tournament any seat
// that still holds chips, since a short stack there plays what he has.
inline bool seatAble(const Game& g, int seat)
{
    if (g.seatEmpty[seat]) return false;
    return tournamentMode == 1 ? g.stack[seat] > 0 : g.stack[seat] >= g.bigBlind;
}

// The human has beaten his table: he still has chips and no other seat can
// play on (a short-stacked human has not won while an opponent can still
// play).
inline bool humanWonTable(const Game& g)
{
    if (g.stack[9] <= 0) return false;
    for (int s = 0; s < 9; ++s)
        if (seatAble(g, s)) return false;
    return true;
}

// Length of the eligible-seat list of pot level L: it ends at the first 0
// after position 0 (seat 0 can only stand first) and never runs past the ten
// seats, also in a table read back from a file.
inline int potListLength(const Game& g, int level)
{
    if (level < 0 || level >= 10) return 0;
    int n = 1;
    while (n < 10 && g.potEligible[n][level] != 0) ++n;
    return n;
}

// A seat's hand state as an empty seat leaves it: out of the betting, nothing
// bet, no chips. Who sat there (profile, free-seat lists) is the caller's.
inline void vacateSeat(Game& g, int seat)
{
    g.seatEmpty[seat] = 1;
    g.toAct[seat] = 0;
    g.bet[seat] = 0;
    g.outOfBetting[seat] = 1;
    g.action[seat] = kActionFold;
    g.raisesFaced[seat] = 0;
    g.stack[seat] = 0;
}
