#pragma once

#include <string>

// A click on the start screen, in window pixels: play, table size or quit.
void startScreenClick(int x, int y);

// The address the start screen's mail link writes to.
std::string contactAddress();
