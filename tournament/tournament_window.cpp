#include "tournament/tournament_window.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/window_controls.h"
#include "presentation/lobby_panel.h"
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

void showPlayerInLobby()
{
    const int k = game.tournamentTableSize - 1;
    if (k >= 0 && k < 108 && lobbyNameLabels[k]) lobbyNameLabels[k]->setCaption(playerName);
}
