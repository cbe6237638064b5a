#pragma once

// Screens and tournament steps the click dispatcher hands clicks to.

// A click on the options screen, in window pixels, row = y + 10.
void optionsScreenClick(int x, int row);
// Next hand in a tournament: the big blind of the level reached by now.
void applyTournamentBlindLevel();
// The human has no chips left in a tournament: it ends, lost.
void endLostTournament();
