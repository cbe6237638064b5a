// Moving one player from a tournament table to another. A move that touches
// the human's table seats the arriving player at the live table, or takes
// the leaving one off it, and tells the human so.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/image_table.h"
#include "engine/table/seat_geometry.h"
#include "tournament/table_balancing.h"
#include "tournament/table_seats.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_seats.h"

namespace {

using namespace tournament;

// The n-th seat (0-based, seat order) of a table that passes the test, or
// the last such seat when there are fewer; -1 when none does.
template <class Test>
int nthSeat(const Game& g, int table, int n, Test test)
{
    int seen = 0, last = -1;
    for (int s = 0; s < g.tournamentTableSize; ++s) {
        const int k = seatIndex(g, table, s);
        if (!test(k)) continue;
        if (seen++ == n) return k;
        last = k;
    }
    return last;
}

void seatAtLiveTable(Game& g, int live, int chips)
{
    g.opponentInUse[live] = 1;
    g.seatEmpty[live] = 0;
    g.toAct[live] = 1;
    g.outOfBetting[live] = 0;
    g.action[live] = kActionNone;
    g.stack[live] = chips;
    g.transferMark[live] = 1;
    g.openerState[live] = 0;
    handTiebreak[live] = 0;
    handRanks[live] = 0;
    g.raisesInStreet[live] = 0;
    g.pairQuality[live] = 0;
    for (int& v : g.handValues[live]) v = 0;
    g.raisesAtLastBet[live] = 0;
    g.allInRecord[live] = {0, 0};
    g.lastBet[live] = 0;
    g.seatEnteredPot[live] = 0;
    g.bet[live] = 0;
    g.raisesFaced[live] = 0;
    std::snprintf(g.seatAmountText[live], sizeof g.seatAmountText[live], "_");
}

void waitNotice(Game& g)
{
    g.drawText(270, 195, "WAIT COUPLE SECONDS !", 14, -5, 2);
    for (int i = 0; i < 3; ++i) {
        g.pause(30, 0);
        g.eraseRect(539, 548, 380, 480);
    }
    g.eraseRect(194, 218, 269, 480);
}

// The two lines of the notice over the seat's panel.
void seatNotice(Game& g, int live, const std::string& name, const char* second)
{
    const int x = transferNoticeX(live);
    const int edge = seatColumn(live) == 0 ? 0 : x;
    const bool top = inTopRow(live);
    const int y = transferNoticeY(live);
    g.eraseRect(top ? 0 : 408, top ? 128 : 538, edge, edge + 180);
    g.drawImage(picture::kTransferNotice, x - 4, y - 16, 0);
    g.drawText(x, y - 12, ("                    Player " + name).c_str(), 1, -5, 1);
    g.drawText(x, y - 3, second, 1, -5, 1);
}

}  // namespace

void Game::transferPlayer(int from, int to)
{
    // Only between two tables in play, from one that has a player to give
    // (the human never moves) to one with a free seat (never the human's).
    if (from < 0 || to < 0 || from >= tableCount || to >= tableCount || !canTransfer(*this, from, to)) return;
    const int S = tournamentTableSize;
    const Game& g = *this;

    const int movable = movablePlayersAt(g, from);
    const int i = std::clamp(random(tablePlayers[from]) - (from == 0 ? 1 : 0), 0, std::max(tablePlayers[from], 1) - 1);
    const int source = nthSeat(g, from, std::min(i, movable - 1), [&](int k) {
        return tournamentChips[k] > 0 && tournamentNames[k] != kNoName && k != humanSeat(g);
    });
    const int f = S - tablePlayers[to] - 1;
    const int j = std::clamp(random(f) - (to == 0 ? 1 : 0), 0, std::max(f, 0));
    const int target = nthSeat(g, to, j, [&](int k) { return tournamentChips[k] < 1 && k != humanSeat(g); });
    if (source < 0 || target < 0) return;

    const std::string name = tournamentNames[source];
    const int chips = tournamentChips[source];
    setSeatName(*this, target, name);
    tournamentChips[target] = chips;
    clearSeat(*this, source);

    if (from == 0 || to == 0) waitNotice(*this);
    if (to == 0) {
        const int live = liveSeatOf(target - seatIndex(g, 0, 0));
        if (live < 0) return;
        seatAtLiveTable(*this, live, chips);
        seatNotice(*this, live, name, "      is transferring from other table");
    } else if (from == 0) {
        const int live = liveSeatOf(source);
        if (live < 0) return;
        clearHumanTableSeat(*this, source);
        transferMark[live] = 2;
        seatNotice(*this, live, name, "        is transferring to other table");
    }
}
