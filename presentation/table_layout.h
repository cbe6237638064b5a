#pragma once

#include "engine/table/seat_geometry.h"

// How the window's size moves the table's bands (the seats' columns and rows
// are in engine/table/seat_geometry.h).

// Offsets of the three bands and the seat column width for a window.
struct TableLayout {
    int offX;
    int offY;
    int offLow;
    int spacing;
};

// The layout for a window of the given current width, its values computed
// from the recorded size w x h: the base layout up to 900 pixels, the large
// 1000 x 750 layout from 901 to 1009 (whatever the height), and centred
// bands from 1010 on.
TableLayout layoutForWindow(int currentWidth, int w, int h);

// Sets the layout globals (offsets and seat spacing).
void applyLayout(const TableLayout& layout);
