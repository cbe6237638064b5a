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

}  // namespace screen_log
