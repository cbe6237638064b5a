#pragma once

// Table 0 of a tournament is the live table. Its tournament seat k is the
// k-th live seat that the seating fills for the tournament's table size (the
// eight and six seat tables sit differently on narrow screens), so the human
// (live seat 9) is always its last seat. The transfers, the copy of the live
// stacks, the seat panels and the transfer notices all use this one mapping.

// The live seat of table 0's tournament seat k, or -1 when k is no seat of it.
int liveSeatOf(int tournamentSeat);

// The tournament seat of table 0 that a live seat holds, or -1.
int tournamentSeatOf(int liveSeat);
