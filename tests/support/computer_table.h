#pragma once

#include "engine/game.h"
#include "engine/opponents/computer_turn.h"

// Hand-built tables for the computer players' decision steps: every listed
// seat in the betting with the same stack, the blinds not needed, the values
// a decision reads set directly.
namespace computer_table {

// Seats 0..seats-2 and the human, each with this stack, all to act, a
// neutral profile (bluff 5, aggression 5, looseness 5), No Limit, big blind
// 20, initial stake 1000, Texas Hold'em, pre-flop.
void reset(int seats = 10, int stackEach = 1000);

// The three current values of seat s (pairs, straight, flush).
void values(int s, int pairs, int straight = 0, int flush = 0);

// Hole cards of computer seat s, first card the higher, as the deal stores
// them; also the first two slots of its row.
void hole(int s, Card first, Card second);

// A turn for seat s with the loop's frame values filled in as the loop would.
opponents::SeatTurn turnFor(int s);

}  // namespace computer_table
