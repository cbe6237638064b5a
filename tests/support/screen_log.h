#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

// What the table drawing sent to the screen since the last clear, read from
// the platform's test log.
namespace screen_log {

// Every picture (whole or a copied rectangle) with its file, window position
// and source.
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

// What the human's plate shows: the action-label cell ("bets.bmp": 1 raise,
// 2 call, 3 check, 6 all-in) and the amount in digits drawn on it since its
// label box was last drawn; -1 for none. column is 2 x the seat spacing, row
// the window row of its labels (394 plus the lower band's offset).
struct Plate {
    int cell = -1;
    int amount = -1;
};
Plate humanPlate(int column, int row);

}  // namespace screen_log
