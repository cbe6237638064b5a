#pragma once

class Game;

// Clearing seats of the human's table, the live seats with them, as the
// shoot-out stages and the end of a tournament need it.

// Empties tournament seat k of the human's table and its live seat, with no
// notice: the player is gone with whatever chips he had.
void clearHumanTableSeat(Game& g, int k);

// A computer player of the human's table who cannot post the big blind
// leaves at the next hand anyway; this lets the first such one go now so
// that a newcomer can take his seat. Returns whether a seat was freed.
bool freeShortSeat(Game& g);
