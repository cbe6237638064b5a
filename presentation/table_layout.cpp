#include "presentation/table_layout.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

int seatColumnX(int seat) { return seatColumn(seat) * seatSpacing; }

TableLayout layoutForWindow(int currentWidth, int w, int h)
{
    if (currentWidth >= 1010) return {(w - 800) / 2, (h - 600) / 2, h - 600, w * 925 / 1000 / 5};
    if (currentWidth > 900) return {100, 70, 145, kBaseSeatSpacing};
    return {0, 0, 0, kBaseSeatSpacing};
}

void applyLayout(const TableLayout& layout)
{
    layoutOffsetX = layout.offX;
    layoutOffsetY = layout.offY;
    layoutOffsetLow = layout.offLow;
    seatSpacing = layout.spacing;
}

namespace {

// Live seats of tournament seats 0, 1, 2 ... by table size; the eight and
// six seat tables sit differently on narrow screens.
struct Seating {
    int tableSize;
    bool wide;
    int seats[10];
};

constexpr Seating kSeatings[] = {
    {10, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {10, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {9, true, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
    {9, false, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
    {8, true, {0, 1, 2, 3, 4, 6, 7, 9}},
    {8, false, {0, 1, 2, 3, 4, 5, 8, 9}},
    {6, true, {1, 2, 4, 6, 7, 9}},
    {6, false, {0, 3, 4, 5, 8, 9}},
    {2, true, {4, 9}},
    {2, false, {4, 9}},
};

}  // namespace

int tournamentSeatOf(int liveSeat)
{
    const bool wide = screenWidth() > 898;
    for (const Seating& s : kSeatings) {
        if (s.tableSize != game.tournamentTableSize || s.wide != wide) continue;
        for (int k = 0; k < s.tableSize; ++k)
            if (s.seats[k] == liveSeat) return k;
        return -1;
    }
    // Any other size: the k-th occupied seat in seat order.
    int k = 0;
    for (int seat = 0; seat < liveSeat; ++seat)
        if (!game.seatEmpty[seat]) ++k;
    return game.seatEmpty[liveSeat] ? -1 : k;
}
