#pragma once

#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/geometry.h"

// A table state for the drawing tests in a few readable lines. reset() puts
// the engine object and every global the drawing reads back to a quiet start:
// base layout, table screen, sound off, no delays skipped, speed 24, No
// Limit, big blind 40, pre-flop, every seat empty.
namespace scene {

void reset();

// Seats a player in the hand with this stack and this much put in.
void player(int seat, int stack, int bet = 0, int actionCode = -1);
// Seats every one of seats 0..8 and the human with the same stack.
void fullTable(int stack);

// The large 1000 x 750 layout (offsets 100, 70, 145) in a 1000 x 750 window.
void largeLayout();

int behind(int seat);

// What the drawing put on the canvas since the last clear: every picture
// (whole or a copied rectangle) with its file, window position and source.
struct Drawn {
    std::string file;
    int x;
    int y;
    platform::Rect source;
    platform::Rect dest;  // copies only
};
std::vector<Drawn> pictures();
// Only the pictures of one file.
std::vector<Drawn> pictures(const std::string& file);
// Every text written, in order.
std::vector<std::string> texts();
// Pauses in milliseconds, in order.
std::vector<int> pauses();
// Sounds played, in order.
std::vector<std::string> sounds();
void clearLog();

}  // namespace scene
