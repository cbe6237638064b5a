#pragma once

class Game;

// Tournament seats as the shoot-out stages and the end of a tournament read
// and clear them. Seat index = table x seats per table + seat.

// Seats of a table holding chips.
int playersWithChips(const Game& g, int table);
// Seats of a table without chips, where an arriving player can sit.
int freeSeats(const Game& g, int table);

// The live seat that holds tournament seat k of the human's table, or -1.
int liveSeatOf(int k);

// Empties tournament seat k of the human's table, and its live seat, with
// no notice: the player is gone with whatever chips he had.
void clearHumanTableSeat(Game& g, int k);

// A computer player of the human's table who cannot post the big blind
// leaves at the next hand anyway; this lets the first such one go now so
// that a newcomer can take his seat. Returns whether a seat was freed.
bool freeShortSeat(Game& g);

// Empties a tournament seat at any table: no chips, no name.
void clearTournamentSeat(Game& g, int index);
