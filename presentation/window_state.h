#pragma once

#include "presentation/table_screen.h"

// State of the main window's unit that the drawing, the click handling and
// the screens share (screenMode and suppressReopen, which the engine sets
// too, are the engine's globals), held in one value with each start value
// beside it; the names below refer into it.

struct WindowGlobals {
    // Layout (see table_layout.h for how they are computed).
    int layoutOffsetLow = 0;     // vertical offset of the lower band
    int lastFormWidth = 0;       // window size last recorded by the resize handler
    int lastFormHeight = 0;
    int layoutFormWidth = 0;     // window size the offsets were last computed for
    int layoutFormHeight = 0;
    // Screens.
    int startScreenShown = 0;    // 1 while the start screen stands in for the table
    // Drawing state.
    int knp15UpperShown = 0;     // the upper left-hand plate (the pot box) is shown
    int lastChipPot = 0;         // pot when a seat's bet chips were last drawn
    // The first 17 characters of the name box, for the human's seat panel.
    char playerNameLong[18] = {};
};
extern WindowGlobals windowGlobals;

inline constexpr int& layoutOffsetLow = windowGlobals.layoutOffsetLow;
inline constexpr int& lastFormWidth = windowGlobals.lastFormWidth;
inline constexpr int& lastFormHeight = windowGlobals.lastFormHeight;
inline constexpr int& layoutFormWidth = windowGlobals.layoutFormWidth;
inline constexpr int& layoutFormHeight = windowGlobals.layoutFormHeight;
inline constexpr int& startScreenShown = windowGlobals.startScreenShown;
inline constexpr int& knp15UpperShown = windowGlobals.knp15UpperShown;
inline constexpr int& lastChipPot = windowGlobals.lastChipPot;
inline constexpr auto& playerNameLong = windowGlobals.playerNameLong;

// Every value above back to its start, by a fresh value (the start-up then
// sets the window unit's stored initial values, see initStaticData).
void resetWindowState();
