#include "presentation/window_state.h"

#include <cstring>

int layoutOffsetLow = 0;
int lastFormWidth = 0;
int lastFormHeight = 0;
int layoutFormWidth = 0;
int layoutFormHeight = 0;

int startScreenShown = 0;

int knp15UpperShown = 0;
int lastChipPot = 0;

char playerNameLong[18] = {};

void resetWindowState()
{
    layoutOffsetLow = 0;
    lastFormWidth = 0;
    lastFormHeight = 0;
    layoutFormWidth = 0;
    layoutFormHeight = 0;
    screenMode = 0;
    startScreenShown = 0;
    knp15UpperShown = 0;
    lastChipPot = 0;
    suppressReopen = 0;
    std::memset(playerNameLong, 0, sizeof playerNameLong);
}
