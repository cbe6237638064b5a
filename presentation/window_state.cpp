#include "presentation/window_state.h"

int layoutOffsetLow = 0;
int lastFormWidth = 0;
int lastFormHeight = 0;
int layoutFormWidth = 0;
int layoutFormHeight = 0;

int screenMode = 0;
int startScreenShown = 0;

int knp15UpperShown = 0;
int lastChipPot = 0;

int suppressReopen = 0;

char playerNameLong[18] = {};
