/*
 * Steers the engine's window hooks through a static screen width, which keeps its last value after
 * the hooks are cleared, and fills seats.
 */
#include "support/table_setup.h"

#include "engine/game.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/window_controls.h"

namespace {
int screenWidthNow = 1024;
int injectedScreenWidth() { return screenWidthNow; }
}  // namespace

void setScreenWidth(int width)
{
    screenWidthNow = width;
    window_controls::hooks().screenWidth = injectedScreenWidth;
}

void clearWindowHooks()
{
    window_controls::hooks() = window_controls::Hooks{};
    betting::hooks() = betting::Hooks{};
}

void seatPlayers(std::initializer_list<int> occupied, int stack)
{
    // Empty all ten first, so that a seat left out of the list keeps no chips.
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 1;
        game.stack[s] = 0;
    }
    for (int s : occupied) {
        game.seatEmpty[s] = 0;
        game.stack[s] = stack;
    }
}
