// The tournament's operations that reach the window, each handed to the
// installed one; without one the tournament runs headless.
#include "tournament/tournament_window.h"

namespace {

// Null means headless: the void operations below then do nothing.
TournamentWindow* installedWindow = nullptr;

}  // namespace

// Only the pointer is kept, so the window must outlive its use here; passing null goes back to
// headless.
void installTournamentWindow(TournamentWindow* window) { installedWindow = window; }

void disableTournamentMenuItems()
{
    if (installedWindow) installedWindow->disableTournamentMenuItems();
}

void hideBigBlindButtons()
{
    if (installedWindow) installedWindow->hideBigBlindButtons();
}

void showPlayerInLobby()
{
    if (installedWindow) installedWindow->showPlayerInLobby();
}

void placeLobbyForSetUp()
{
    if (installedWindow) installedWindow->placeLobbyForSetUp();
}

void showNewLevelBox(const std::string& text)
{
    if (installedWindow) installedWindow->showNewLevelBox(text);
}

// The game is handed through to the window, so without one this call leaves it unchanged.
void runTimeAccelerator(Game& g)
{
    if (installedWindow) installedWindow->runTimeAccelerator(g);
}

void leaveTournamentControls()
{
    if (installedWindow) installedWindow->leaveTournamentControls();
}

void restoreBaseWindow(const char* caption)
{
    if (installedWindow) installedWindow->restoreBaseWindow(caption);
}

void showStartScreen()
{
    if (installedWindow) installedWindow->showStartScreen();
}

// Headless, the clock reads 0, so startTournament stores a start time of 0 and any time measured
// against this clock stays at zero.
std::time_t tournamentCalendarSeconds() { return installedWindow ? installedWindow->calendarSeconds() : 0; }
