#pragma once

// Where the seats sit and how the window's size moves the table's bands.
// Ten seats in five columns: the top row holds seats 2..6 from left to
// right, the bottom row seats 1, 0, 9 (the human), 8, 7.

inline constexpr int kSeatColumn[10] = {1, 0, 0, 1, 2, 3, 4, 4, 3, 2};
inline constexpr int kBaseSeatSpacing = 185;

constexpr int seatColumn(int seat) { return kSeatColumn[seat]; }
constexpr bool inTopRow(int seat) { return seat >= 2 && seat <= 6; }
// Left edge of the seat's column in the base layout.
int seatColumnX(int seat);

// Offsets of the three bands and the seat column width for a window.
struct TableLayout {
    int offX;
    int offY;
    int offLow;
    int spacing;
};

// The layout for a window of the given current width, its values computed
// from the recorded size w x h: the base layout up to 900 pixels, the large
// 1000 x 750 layout from 901 to 1009, and centred bands from 1010 on.
TableLayout layoutForWindow(int currentWidth, int w, int h);

// Sets the layout globals (offsets and seat spacing).
void applyLayout(const TableLayout& layout);
