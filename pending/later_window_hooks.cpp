// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
//
// The options screen, the file panels and the tournament steps that the
// click dispatcher calls into.
#include "presentation/later_screens.h"

bool filePanelOpen() { return false; }
void optionsScreenClick(int, int) { }
void applyTournamentBlindLevel() { }
void endLostTournament() { }
