/*
 * Turns a window size into band offsets and a seat spacing, and stores them in the globals the
 * drawing reads.
 */
#include "presentation/table_layout.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

TableLayout layoutForWindow(int currentWidth, int w, int h)
{
    // A 1024 x 768 window gives offsets 112, 84 and 168 and a spacing of 189.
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
