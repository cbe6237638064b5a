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
// The human's column (seat 9's).
inline int humanColumnX() { return seatColumnX(9); }

// Where a computer seat's action label is drawn.
inline int actionLabelX(int seat) { return seatColumnX(seat) + 14; }
inline int actionLabelY(int seat) { return inTopRow(seat) ? 134 : 398; }

// Where a seat's transfer notice is placed: its picture at (x - 4, y - 16),
// its two lines from x at y - 12 and y - 3.
inline int transferNoticeX(int seat) { return seatColumn(seat) == 0 ? 10 : seatColumnX(seat); }
inline int transferNoticeY(int seat) { return inTopRow(seat) ? 66 : 450; }
