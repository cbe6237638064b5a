#pragma once

class Game;

// Clearing seats of the human's table, the live seats with them, as the
// shoot-out stages and the end of a tournament need it.

// Empties tournament seat k of the human's table and its live seat, with no
// notice: the player is gone with whatever chips he had.
void clearHumanTableSeat(Game& g, int k);

// Computer players of the human's table who are out: busted or too short
// for the big blind (they leave at the next hand), or gone from the live
// table since. Each goes to the finishers, like a player busted at another
// table, and the chips he still has go to a player who stays at the table
// (the biggest winner of the last hand, else the biggest stack). Run before
// the live stacks are copied into the tournament.
void retireLeavingPlayers(Game& g);

// A computer player of the human's table who cannot post the big blind
// leaves at the next hand anyway; this lets the first such one go now, out
// of the tournament as above, so that a newcomer can take his seat. Returns
// whether a seat was freed.
bool freeShortSeat(Game& g);
