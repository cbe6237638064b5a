#pragma once

#include <initializer_list>

// Table set-up for engine tests: the screen width the seating sees, and a
// hand-built table of occupied seats.
void setScreenWidth(int width);
// Clears every window hook the engine calls (screen width back to its default).
void clearWindowHooks();
// Only the listed seats (and nothing else) are occupied, each with `stack` chips.
void seatPlayers(std::initializer_list<int> occupied, int stack);
