/*
 * Defines the window unit's shared state; a reset assigns in place, so references into it stay
 * valid.
 */
#include "presentation/window_state.h"

WindowGlobals windowGlobals;

void resetWindowState() { windowGlobals = WindowGlobals{}; }
