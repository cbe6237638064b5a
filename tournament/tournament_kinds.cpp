// A tournament menu command's settings: each kind puts its own in place and
// sets the tournament up.
#include "tournament/tournament_kinds.h"

#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/window_controls.h"

void startTournamentOfKind(int row)
{
    if (row < 0 || row >= kTournamentKindCount) return;
    const TournamentKind& k = tournamentKindTable[row];
    window_controls::setLobbyTitle(k.lobbyTitle);
    gameKind = 1;
    game.tournamentKind = k.kind;
    game.tableCount = game.tableCountAtStart = k.tables;
    game.tournamentTableSize = k.seats;
    game.tournamentPlayers = k.entrants;
    game.structure = k.structure;
    game.raiseCap = k.raiseCap;
    playersAtTable = k.seats;
    game.startTournament();
}

bool doubleStakeTournament()
{
    return std::strcmp(window_controls::lobbyTitle(), kDoubleStakeTitle) == 0;
}
