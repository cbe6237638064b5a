#pragma once

#include "engine/game.h"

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

// All-in at some street (the settlement's cut-back mark 22 included).
inline bool seatAllIn(const Game& g, int seat)
{
    return g.allInRecord[seat].street != 0;
}
