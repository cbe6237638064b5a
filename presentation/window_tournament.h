#pragma once

// Installs the window as the tournament's window (tournament/tournament_window.h);
// every start of the window unit does it, next to the table's view.
void installWindowTournament();
