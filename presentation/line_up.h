#pragma once

// The two seat changes behind every change of the opponent line-up: the
// options screen's clicks, the tournament's trimming and the table's
// player-count column.

#include "engine/table/seat_state.h"  // vacateSeat

class Game;

// The seat's occupant leaves: the seat is cleared, listed in the first free
// slot and given the empty-seat profile.
void emptySeat(Game& g, int seat);

// Seats character c at the most recently freed seat, or else at
// `defaultSeat` when that is an empty computer seat, or else at the first
// empty computer seat; never over a player and only at a seat the layout
// shows. Returns the seat, -1 when every shown computer seat is taken.
int seatCharacter(Game& g, int character, int defaultSeat);

// The hand state of a seat that joins the table with the initial stake.
void setUpPlayerSeat(Game& g, int seat);

// Computer seats whose profile is character c's.
bool seatHoldsCharacter(const Game& g, int seat, int character);

// Whether the table layout of this screen shows computer seat s: the
// narrow layout has no seats 6 and 7.
bool seatShown(int seat);

// The k-th computer seat the layout shows (k = 0..6 narrow, 0..8 wide).
int shownSeat(int k);

// Marks selected exactly the characters that sit at an occupied computer
// seat, so the selection tells the line-up at the table.
void matchSelectionToSeats(Game& g);
