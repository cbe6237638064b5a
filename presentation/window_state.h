#pragma once

#include "presentation/human_bet_label.h"
#include "presentation/table_screen.h"

namespace platform {
class Label;
class Shape;
}  // namespace platform

// State of the main window's unit that the drawing, the click handling and
// the screens share (screenMode and suppressReopen, which the engine sets
// too, are the engine's globals), held in one value with each start value
// beside it; the names below refer into it.

// The lobby's components: a name and a chip label for each of the largest
// tournament's entrants, a block for each of its tables.
inline constexpr int kLobbyEntrants = 108;
inline constexpr int kLobbyBlocks = 18;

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
    // The raise being prepared on the bet panel (see raise_panel.h).
    int pendingRaise = 0;
    // The human's last bet as he made it (see human_bet_label.h).
    MadeBet humanMadeBet;
    // Size of the window that stands in while none exists (see window_access.h).
    int headlessWidth = 800;
    int headlessHeight = 592;
    // Lookup tables of the lobby components (see presentation/lobby_panel.h).
    platform::Label* lobbyNameLabels[kLobbyEntrants] = {};
    platform::Label* lobbyChipLabels[kLobbyEntrants] = {};
    platform::Label* lobbyTableTitles[kLobbyBlocks] = {};
    platform::Label* lobbyTableHeaders[kLobbyBlocks] = {};
    platform::Shape* lobbyTableFrames[kLobbyBlocks] = {};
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
