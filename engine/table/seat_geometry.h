#pragma once

#include "engine/globals.h"

// Where the seats sit: ten seats in two rows of five columns. The top row
// holds seats 2..6 from left to right, the bottom row seats 1, 0, 9 (the
// human), 8, 7. Everything that places something at a seat reads it here.

inline constexpr int kSeatColumn[10] = {1, 0, 0, 1, 2, 3, 4, 4, 3, 2};

constexpr int seatColumn(int seat) { return kSeatColumn[seat]; }
constexpr bool inTopRow(int seat) { return seat >= 2 && seat <= 6; }

// Left edge of the seat's column at the current seat spacing.
inline int seatColumnX(int seat) { return seatColumn(seat) * seatSpacing; }

// Where a computer seat's action label is drawn.
inline int actionLabelX(int seat) { return seatColumnX(seat) + 14; }
inline int actionLabelY(int seat) { return inTopRow(seat) ? 134 : 398; }
