#pragma once

// Text that belongs to a seat's place (its name, the caption of its total,
// its winnings). The seat columns already spread with the window's width, so
// such a text moves with its band down the window but never across it: the
// shift that takes the right-hand pictures to the right edge would carry the
// right-hand seats' texts away from their panels.
void drawSeatText(int x, int y, const char* text, int colour, int size, int font);
