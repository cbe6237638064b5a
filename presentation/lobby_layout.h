#pragma once

#include <string>
#include <vector>

class Game;

// The lobby's grid of table blocks and the texts of its lists, as plain
// numbers and strings so that they can be computed without a window.

// Shape of the grid for a window width: tables stand in rows of `columns`,
// `pitch` pixels apart across and `rowPitch` down, each frame `frameHeight`
// high.
struct LobbyGrid {
    int xShift;
    int columns;
    int pitch;
    int frameHeight;
    int rowPitch;
    int seats;
};

// The grid for `tables` tables of `seats` seats in a window `windowWidth`
// wide; frameTop, rowsBottom and designFrameHeight are the form's design
// numbers kept in the game (lobbyFrameTop, lobbyRowsBottom, lobbyFrameHeight).
LobbyGrid lobbyGrid(int windowWidth, int tables, int seats, int frameTop, int rowsBottom, int designFrameHeight);
// The same from the game's own numbers.
LobbyGrid lobbyGrid(const Game& g, int windowWidth, int tables);

// Windows wider than this get the large lobby: the panel fills the window.
inline constexpr int kLobbyLargeWindow = 899;

// In the base window the ranking panel would cover the first column of
// five: the grid moves right by this much there.
inline constexpr int kBaseWindowGridShift = 60;

// Table block k: its title, frame and header.
struct TableBlockPlace {
    int titleLeft, frameLeft, headerLeft;
    int titleTop, frameTop, headerTop;
};
TableBlockPlace tableBlockPlace(const LobbyGrid& grid, int k);

// Entrant k (tournament seat): its name and chip labels, side by side.
struct EntrantPlace {
    int nameLeft, chipLeft, top;
};
EntrantPlace entrantPlace(const LobbyGrid& grid, int k);

// Blanks that right-align an amount of up to six digits in seven places.
const char* amountPad(int v);

// One line per table still playing: number, players, largest and smallest
// stack (500000 when the table is empty).
std::vector<std::string> tableListLines(const Game& g);

// Every entrant with chips, richest first; the human's seat is shown under
// the player's name.
std::vector<std::string> rankingLines(const Game& g, const std::string& player);

// Chips per remaining entrant, from what the entrants brought in.
int lobbyAverage(const Game& g, bool doubleStake);
