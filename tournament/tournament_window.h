#pragma once

#include <ctime>
#include <string>

class Game;

// What a tournament asks of the window: the controls it switches (the menu
// items, the big-blind buttons, the lobby), the notices it shows, the way
// back to the start screen at its end, and the calendar that its blind clock
// reads. The window implements it and installs it at start-up, next to the
// table's view. With none installed the tournament runs headless: nothing is
// shown or asked, and the calendar stands still at second 0.
class TournamentWindow {
public:
    virtual ~TournamentWindow() = default;
    // The operations below by the same names.
    virtual void disableTournamentMenuItems() = 0;
    virtual void hideBigBlindButtons() = 0;
    virtual void showPlayerInLobby() = 0;
    virtual void placeLobbyForSetUp() = 0;
    virtual void showNewLevelBox(const std::string& text) = 0;
    virtual void runTimeAccelerator(Game& g) = 0;
    virtual void leaveTournamentControls() = 0;
    virtual void restoreBaseWindow(const char* caption) = 0;
    virtual void showStartScreen() = 0;
    virtual std::time_t calendarSeconds() = 0;
};

// Installing nullptr leaves the tournament headless.
void installTournamentWindow(TournamentWindow* window);

// "Tournament Start" and "Show Tournament Lobby" both disabled.
void disableTournamentMenuItems();
// The four big-blind buttons stay hidden while a tournament runs.
void hideBigBlindButtons();
// The lobby's name label of the human's seat shows the player's name.
void showPlayerInLobby();
// The tournament set-up's part of the lobby: the grid laid out for
// Game::tableCount tables, every entrant's name and chips on its labels, the
// blocks and labels in use shown and the rest hidden.
void placeLobbyForSetUp();
// The "New Level" box with this text, an OK button only.
void showNewLevelBox(const std::string& text);
// While the other tables play a shoot-out stage to its end: a bar fills up,
// then the new round is announced.
void runTimeAccelerator(Game& g);
// The end of a tournament: the tournament menu items off and the tactic
// slider hidden.
void leaveTournamentControls();
// ... the window back to the 800 x 592 base window, centred on the screen,
// under this caption, the lower band back at its place.
void restoreBaseWindow(const char* caption);
// ... and the start screen drawn (or, with no window, taken as shown).
void showStartScreen();
// The calendar second (like time(nullptr)) that the blind clock counts in.
std::time_t tournamentCalendarSeconds();
