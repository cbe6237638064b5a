#pragma once

// Text that belongs to a seat's place (its name, the caption of its total,
// its winnings). The seat columns already spread with the window's width, so
// such a text moves with its band down the window but never across it: the
// shift that takes the right-hand pictures to the right edge would carry the
// right-hand seats' texts away from their panels.
void drawSeatText(int x, int y, const char* text, int colour, int size, int font);

// The same on a ground of the table's felt, for a text that would otherwise
// stand on the cards laid out at a settled hand: the felt is cut out of the
// cards under the text's line.
void drawSeatTextOnFelt(int x, int y, const char* text, int colour, int size, int font);
