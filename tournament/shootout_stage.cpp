// The end of a shoot-out stage: the human has won his table, so every other
// table's chip leader is its winner too; the winners start again with fresh
// chips at a fraction of the tables.
#include "engine/game.h"
#include "tournament/blind_levels.h"
#include "tournament/table_seats.h"
#include "tournament/tournament_end.h"
#include "tournament/tournament_globals.h"
#include "tournament/tournament_seats.h"
#include "tournament/tournament_window.h"

namespace {

constexpr int kStageChips = 4000;

}  // namespace

bool endShootoutStage(Game& g)
{
    const int S = g.tournamentTableSize, T = g.tableCount;
    const int human = S - 1;

    // The human's table: only he stays, with fresh chips.
    g.tablePlayers[0] = 1;
    for (int k = 0; k < human; ++k) clearHumanTableSeat(g, k);
    g.tournamentChips[human] = kStageChips;
    g.stack[9] = kStageChips;

    int winners = 1;
    bool unfinished = false;
    for (int t = 1; t < T; ++t) {
        int leader = -1, most = 0;
        for (int s = 0; s < S; ++s) {
            const int chips = g.tournamentChips[t * S + s];
            if (chips <= most) continue;
            most = chips;
            leader = s;
            if (chips != S * kStageChips) unfinished = true;
        }
        if (leader < 0) continue;
        ++winners;
        for (int s = 0; s < S; ++s)
            if (s != leader) tournament::clearSeat(g, t * S + s);
        g.tournamentChips[t * S + leader] = kStageChips;
        g.tablePlayers[t] = 1;
    }
    // Nobody left to play at the other tables: the human has won.
    if (winners == 1) return false;
    if (unfinished) runTimeAccelerator(g);

    // Table t of the next stage takes the winners of S - 1 emptied tables.
    const int tables = winners / S;
    for (int t = 0; t < tables; ++t) {
        for (int old = tables + (S - 1) * t; old < tables + (S - 1) * (t + 1) && old < T; ++old) {
            if (tournament::playersAt(g, old) == 0) continue;
            g.transferPlayer(old, t);
            g.tablePlayers[old] -= 1;
            g.tablePlayers[t] += 1;
        }
    }
    const int seated = winners - winners % S;
    for (int k = seated; k < T * S && k < 108; ++k) tournament::clearSeat(g, k);

    g.playersRemaining = seated;
    g.minChips = g.maxChips = kStageChips;
    // The new stage starts at the first level at once: every seat is
    // measured against this big blind before the next hand's level step.
    tournamentStartTime = static_cast<int>(tournamentCalendarSeconds());
    g.bigBlind = blindLevelTable[0];
    g.blindLevel = 1;
    return true;
}
