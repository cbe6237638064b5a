#include "presentation/table_layout.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

TableLayout layoutForWindow(int currentWidth, int w, int h)
{
    if (currentWidth >= 1010) return {(w - 800) / 2, (h - 600) / 2, h - 600, w * 925 / 1000 / 5};
    // The large layout's bands, moved down by what the window is taller
    // than 750 so that the table fills the height it was given.
    if (currentWidth > 900) {
        const int taller = std::max(0, h - 750);
        return {100, 70 + taller / 2, 145 + taller, kBaseSeatSpacing};
    }
    return {0, 0, 0, kBaseSeatSpacing};
}

void applyLayout(const TableLayout& layout)
{
    layoutOffsetX = layout.offX;
    layoutOffsetY = layout.offY;
    layoutOffsetLow = layout.offLow;
    seatSpacing = layout.spacing;
}
