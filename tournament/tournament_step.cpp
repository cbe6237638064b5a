// The tournament step after each of the human's hands: every other table
// plays one simulated hand, the human's table takes its stacks from the live
// game, and the tables are balanced.
#include <algorithm>

#include "engine/game.h"
#include "tournament/simulated_hand.h"
#include "tournament/table_balancing.h"
#include "tournament/table_seats.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_kinds.h"
#include "tournament/tournament_seats.h"
#include "tournament/tournament_window.h"

namespace {

using namespace tournament;

// Table 0 holds the live table's stacks. Whoever busted there is a finisher
// first.
void copyLiveTable(Game& g, int count)
{
    retireLeavingPlayers(g);
    for (int s = 0; s < g.tournamentTableSize; ++s) {
        const int live = liveSeatOf(s);
        const bool seated = live >= 0 && !g.seatEmpty[live];
        g.tournamentChips[seatIndex(g, 0, s)] = seated ? std::max(g.stack[live], 0) : 0;
    }
    g.tablePlayers[0] = count;
}

void refreshStatistics(Game& g)
{
    g.maxChips = 0;
    g.minChips = 1000000;
    g.totalChips = 0;
    for (int k = 0; k < g.tableCount * g.tournamentTableSize; ++k) {
        const int chips = g.tournamentChips[k];
        g.maxChips = std::max(g.maxChips, chips);
        if (chips > 0) g.minChips = std::min(g.minChips, chips);
        g.totalChips += chips;
    }
}

}  // namespace

void Game::tournamentAdvance(int count)
{
    const int T = std::clamp(tableCount, 1, 32);
    const int S = tournamentTableSize;
    if (S < 1 || T * S > 108) return;
    const bool shootOut = tournamentKind == kShootOutTournament;

    showPlayerInLobby();
    for (int& n : tablePlayers) n = 0;
    for (int k = 0; k < T * S; ++k) tournamentBet[k] = 0;

    int tablesWithPlayers = 0;
    for (int t = 0; t < T; ++t) {
        tablePlayers[t] = playersAt(*this, t);
        if (tablePlayers[t] > 0) ++tablesWithPlayers;
    }
    // A table with a single player plays no hand and waits for the balancing
    // to bring it players; the game is over only when nobody else is left.
    const bool gameOver = !shootOut && tablesWithPlayers == 1 && std::count(tablePlayers, tablePlayers + T, 1) == 1;
    if (gameOver) drawText(20, 150, "Game over!", 7, 3, 2);

    bool plays[32] = {};
    for (int t = 1; t < T; ++t) plays[t] = !gameOver && tablePlayers[t] > 1;
    for (int t = 1; t < T; ++t)
        if (plays[t]) postTableBlinds(*this, t);
    int winner[32];
    for (int t = 1; t < T; ++t) winner[t] = plays[t] ? drawWinner(*this, t) : -1;

    copyLiveTable(*this, count);
    for (int t = 1; t < T; ++t) {
        if (!plays[t] || winner[t] < 0) continue;
        playSimulatedHand(*this, t, winner[t]);
        moveTableBlinds(*this, t);
    }

    playersRemaining = 0;
    for (int t = 0; t < T; ++t) playersRemaining += tablePlayers[t];

    if (!shootOut && !gameOver) balanceTables(*this);
    refreshStatistics(*this);
}
