#include "tournament/tournament_window.h"

#include "engine/window_controls.h"
#include "sdimain.h"

void disableTournamentMenuItems()
{
    if (Form1) Form1->TournamentStart1.setEnabled(false);
    window_controls::enableLobbyMenuItem(0);
}

void hideBigBlindButtons()
{
    if (!Form1) return;
    for (platform::Button* b : {&Form1->Stak1, &Form1->Stak2, &Form1->Stak3, &Form1->Stak4}) b->hide();
}
