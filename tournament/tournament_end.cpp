// The two ends of a tournament and what decides them after each hand.
#include "tournament/tournament_end.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "engine/table/table_view.h"
#include "tournament/table_seats.h"
#include "tournament/tournament_kinds.h"
#include "tournament/tournament_seats.h"
#include "tournament/tournament_window.h"

namespace {

// Counts the seats of the live table, not the tournament's chips, so it sees a newcomer only once
// he is seated there.
int ableLiveSeats(const Game& g)
{
    int able = 0;
    for (int s = 0; s < 10; ++s)
        if (seatAble(g, s)) ++able;
    return able;
}

// The other table with the most players (the highest-numbered of equals), or
// -1 when none holds any.
int fullestOtherTable(const Game& g)
{
    int fullest = -1, most = 0;
    // Counting down with a strict comparison keeps the higher index on a tie: with 5 players at
    // tables 2 and 4, table 4 stays. Starting from 0 means an empty table is never chosen.
    for (int t = g.tableCount - 1; t >= 1; --t) {
        const int players = tournament::playersAt(g, t);
        if (players > most) {
            most = players;
            fullest = t;
        }
    }
    return fullest;
}

}  // namespace

void fillHumanTable(Game& g)
{
    // Shoot-out tables get no newcomers, and a human without chips needs no company.
    if (g.tournamentKind == kShootOutTournament || g.stack[9] <= 0) return;
    while (ableLiveSeats(g) < 2) {
        const int from = fullestOtherTable(g);
        if (from < 0) return;
        if (tournament::freeSeatsAt(g, 0) == 0) return;
        const int before = tournament::playersAt(g, 0);
        // Both counts are taken afresh from the chips before the transfer, then shifted by one
        // below only once the move is seen to have worked.
        g.tablePlayers[from] = tournament::playersAt(g, from);
        g.tablePlayers[0] = before;
        g.transferPlayer(from, 0);
        // A move the transfer refused would be asked for again and again.
        if (tournament::playersAt(g, 0) == before) return;
        g.tablePlayers[from] -= 1;
        g.tablePlayers[0] += 1;
    }
}

bool humanWonTournament(const Game& g)
{
    if (!humanWonTable(g)) return false;
    // The human's own table is settled above, so the loop starts at table 1; a single player with
    // chips elsewhere keeps the tournament going.
    for (int t = 1; t < g.tableCount; ++t)
        if (tournament::playersAt(g, t) > 0) return false;
    return true;
}

bool Game::tournamentFinishHand()
{
    if (tournamentKind == kShootOutTournament) {
        if (!humanWonTable(*this)) return false;
        // The stage end returns true while other tables had winners to play on against, so its
        // negation means the whole shoot-out is won.
        return !endShootoutStage(*this);
    }
    // Newcomers are seated before the win is judged, so that a player who has just come over is
    // counted where he now sits.
    fillHumanTable(*this);
    return humanWonTournament(*this);
}

void Game::tournamentEnd(const char* caption)
{
    tournamentMode = 0;
    playersAtTable = 9;
    leaveTournamentControls();
    parkBetSlider();
    suppressReopen = 0;

    eraseRect(0, 595, 0, 796);
    tableScreenIdle = 1;

    layoutOffsetY = layoutOffsetX = 0;
    restoreBaseWindow(caption);

    tableUpdateState = 2;
    gameKind = 1;
    gameStarted = 0;

    spriteFrame = 11;
    eraseRect(0, 595, 0, 796);
    spriteFrame = 1;

    showStartScreen();

    gameSpeed = 0;
    // All ten live seats, the human's included, lose their last action and pending turn, so
    // nothing of the tournament hand carries over.
    for (int s = 0; s < 10; ++s) {
        action[s] = kActionNone;
        toAct[s] = 0;
        opponentInUse[s] = 1;
    }
}

void endLostTournament() { game.endTournament("Quorvel Zintara"); }
