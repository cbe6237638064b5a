#pragma once

#include "engine/cards/card.h"

// How connected the five board cards are, sorted by rank: three two-digit
// groups over the first three, four and all five cards. A gap of one rank
// weighs 4, a gap of two ranks 1, a pair or a wider gap 0.
int boardStraightCode(const Card* boardByRank);

// How the board's suits gather by street, for the suit that has three or more
// of the five cards (0 when none has): the suit, plus 10 x its count on the
// river, 100 x its count on the turn when that is 3 or more, and 3000 when the
// flop is all of it. The board is in deal order.
int boardSuitCode(const Card* boardInDealOrder);
