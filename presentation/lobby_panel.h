#pragma once

#include <memory>
#include <vector>

#include "platform/controls.h"
#include "presentation/window_state.h"

class TForm1;

// The lobby's numbered components, created with the main window: 18 table
// blocks (frame, title, header), 108 entrant name and chip labels, and the
// fixed captions of its three small panels.
struct LobbyComponents {
    explicit LobbyComponents(TForm1& form);
    std::vector<std::unique_ptr<platform::Shape>> frames;
    std::vector<std::unique_ptr<platform::Label>> titles;
    std::vector<std::unique_ptr<platform::Label>> headers;
    std::vector<std::unique_ptr<platform::Label>> names;
    std::vector<std::unique_ptr<platform::Label>> chips;
    std::vector<std::unique_ptr<platform::Label>> captions;
};

// Lookup tables of the lobby components, by tournament seat or by table;
// filled when the window is first activated (null before, without a window,
// and after every start of the window unit, so that a window that is gone
// leaves no components behind in them).
inline constexpr auto& lobbyNameLabels = windowGlobals.lobbyNameLabels;
inline constexpr auto& lobbyChipLabels = windowGlobals.lobbyChipLabels;
inline constexpr auto& lobbyTableTitles = windowGlobals.lobbyTableTitles;
inline constexpr auto& lobbyTableHeaders = windowGlobals.lobbyTableHeaders;
inline constexpr auto& lobbyTableFrames = windowGlobals.lobbyTableFrames;
// Start-up: the lobby's geometry into the game and its lookup tables of
// name, chip, title, header and frame components.
void fillLobbyTables();

// The window's side of placeLobbyForSetUp (tournament/tournament_window.h).
// Does nothing without a window.
void windowPlaceLobbyForSetUp();
// The window's side of showPlayerInLobby (tournament/tournament_window.h).
void windowShowPlayerInLobby();

// Where the grid's first and last element stand after an opening, in panel
// pixels: for the geometry tests.
struct LobbyGridExtent {
    int top;
    int bottom;
};
LobbyGridExtent lobbyGridExtent();
