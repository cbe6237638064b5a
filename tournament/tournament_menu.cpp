// The ten tournament menu commands: each puts its kind's settings in place
// and sets the tournament up.
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/window_controls.h"
#include "sdimain.h"
#include "tournament/tournament_kinds.h"

void startTournamentOfKind(int row)
{
    // A row outside the table changes nothing, not even the title.
    if (row < 0 || row >= kTournamentKindCount) return;
    const TournamentKind& k = tournamentKindTable[row];
    // The title must be in place before startTournament, which reads it through
    // doubleStakeTournament to choose between 4000 and 8000 chips.
    window_controls::setLobbyTitle(k.lobbyTitle);
    gameKind = 1;
    game.tournamentKind = k.kind;
    game.tableCount = game.tableCountAtStart = k.tables;
    game.tournamentTableSize = k.seats;
    game.tournamentPlayers = k.entrants;
    game.structure = k.structure;
    game.raiseCap = k.raiseCap;
    playersAtTable = k.seats;
    // Comes last because the set-up works from the values above: row 3 gives 12 tables of 6, so 72
    // seats are filled.
    game.startTournament();
}

bool doubleStakeTournament()
{
    return std::strcmp(window_controls::lobbyTitle(), kDoubleStakeTitle) == 0;
}

// The handlers pass fixed row numbers, so reordering tournamentKindTable would change which
// tournament each menu item starts.
void TForm1::T30_3Click() { startTournamentOfKind(0); }
void TForm1::S36_6Click() { startTournamentOfKind(1); }
void TForm1::N81_9Click() { startTournamentOfKind(2); }
void TForm1::P72_6Click() { startTournamentOfKind(3); }
void TForm1::L108_12Click() { startTournamentOfKind(4); }
void TForm1::S64_2Click() { startTournamentOfKind(5); }
void TForm1::D96_8Click() { startTournamentOfKind(6); }
void TForm1::P100_10Click() { startTournamentOfKind(7); }
void TForm1::T45_9Click() { startTournamentOfKind(8); }
void TForm1::S108_6Click() { startTournamentOfKind(9); }
