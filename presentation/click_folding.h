#pragma once

// A click in a larger layout folded back into the 800 x 600 base layout in
// which every table region is defined. row is the window y + 10.
struct TableClick {
    int x;
    int row;
};

TableClick foldClick(TableClick click, int offsetX, int offsetY, int offsetLow, int screenWidth);
