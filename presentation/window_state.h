#pragma once

#include "presentation/table_screen.h"

// State of the main window's unit that the drawing, the click handling and
// the screens share (screenMode and suppressReopen, which the engine sets
// too, are in presentation/table_screen.h). Every value starts at zero
// unless given where defined.

// Layout (see table_layout.h for how they are computed).
extern int layoutOffsetLow;     // vertical offset of the lower band
extern int lastFormWidth;       // window size last recorded by the resize handler
extern int lastFormHeight;
extern int layoutFormWidth;     // window size the offsets were last computed for
extern int layoutFormHeight;

// Screens.
extern int startScreenShown;    // 1 while the start screen stands in for the table

// Drawing state.
extern int knp15UpperShown;     // the upper left-hand plate (the pot box) is shown
extern int lastChipPot;         // pot when a seat's bet chips were last drawn

// The first 17 characters of the name box, for the human's seat panel.
extern char playerNameLong[18];

// Every value above back to its start (the start-up then sets the window
// unit's stored initial values, see initStaticData).
void resetWindowState();
