/*
 * Draws the bar and the notice on the table, paced by game pauses; the bar runs a fixed twelve
 * steps and measures no real progress.
 */
#include "presentation/time_accelerator.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/pen.h"

namespace {

constexpr int kWaitsWhileSkipping = 29333;

void fillRows(int left, int right, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) penLine(left + layoutOffsetX, y + layoutOffsetY, right + 1 + layoutOffsetX, y + layoutOffsetY);
}

}  // namespace

void windowRunTimeAccelerator(Game& g)
{
    penColour(6);
    fillRows(240, 399, 194, 227);
    g.drawText(250, 195, "Time accelerator is running", 14, -5, 2);
    penColour(12);
    // Blocks start 12 pixels apart, so the first spans 245 to 255 and the last 377 to 387.
    for (int i = 0; i < 12; ++i) {
        g.pause(15, kWaitsWhileSkipping);
        fillRows(245 + 12 * i, 255 + 12 * i, 210, 225);
    }
    g.eraseRect(192, 232, 240, 410);
    g.drawText(199, 202, "All tables are finished. New round starts.", 14, -5, 2);
    for (int k = 0; k < 4; ++k) g.pause(30, kWaitsWhileSkipping);
}
