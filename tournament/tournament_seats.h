#pragma once

#include <string>

#include "engine/game.h"

// Seats of the tournament tables: seat index = table x seats per table + seat.
namespace tournament {

// Two blanks mark an empty seat's name.
inline constexpr const char* kNoName = "  ";

inline int seatIndex(const Game& g, int table, int seat) { return table * g.tournamentTableSize + seat; }
// The human's seat: the last one of table 0.
inline int humanSeat(const Game& g) { return g.tournamentTableSize - 1; }

// Name and name text of a seat together.
void setSeatName(Game& g, int index, const std::string& name);
// No name, no chips.
void clearSeat(Game& g, int index);
// The seat's player is out of the tournament: his name goes to the
// finishers, the first hundred only, in order.
void recordFinisher(Game& g, int index);

// Players with chips at a table.
int playersAt(const Game& g, int table);
// Seats a player can be moved to: no chips, and never the human's.
int freeSeatsAt(const Game& g, int table);
// Players that may be moved away: chips and a name, and never the human.
int movablePlayersAt(const Game& g, int table);

}  // namespace tournament
