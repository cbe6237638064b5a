#include "tournament/table_balancing.h"

#include "tournament/tournament_seats.h"

namespace tournament {

namespace {

struct Scan {
    int total = 0;
    int fullest = -1;
    int emptiest = -1;
};

// From the last table down, so the highest-numbered table wins a tie. The
// smallest table other than the human's is kept by the caller across scans
// and replaced only by one with strictly fewer players.
Scan scanTables(const Game& g, int& smallest)
{
    Scan scan;
    for (int t = g.tableCount - 1; t >= 0; --t) {
        const int n = g.tablePlayers[t];
        scan.total += n;
        if (scan.fullest < 0 || n > g.tablePlayers[scan.fullest]) scan.fullest = t;
        if (n >= 1 && (scan.emptiest < 0 || n < g.tablePlayers[scan.emptiest])) scan.emptiest = t;
        if (t > 0 && (smallest < 0 || n < g.tablePlayers[smallest])) smallest = t;
    }
    return scan;
}

void move(Game& g, int from, int to)
{
    g.transferPlayer(from, to);
    g.tablePlayers[from] -= 1;
    g.tablePlayers[to] += 1;
}

// Every later table moves down one index; the last one's seats fall empty.
// Blind seats and player counts stay by index.
void removeTable(Game& g, int broken)
{
    const int S = g.tournamentTableSize;
    for (int t = broken + 1; t < g.tableCount; ++t) {
        for (int s = 0; s < S; ++s) {
            const int from = seatIndex(g, t, s), to = seatIndex(g, t - 1, s);
            setSeatName(g, to, g.tournamentNames[from]);
            g.tournamentChips[to] = g.tournamentChips[from];
        }
    }
    for (int s = 0; s < S; ++s) clearSeat(g, seatIndex(g, g.tableCount - 1, s));
    g.tableCount -= 1;
}

// Its players go one by one to the other tables in turn, from table 0 on,
// passing over tables without a free seat.
void breakTable(Game& g, int broken)
{
    int t = 0;
    int missed = 0;  // tables passed over in a row; a whole round ends it
    while (movablePlayersAt(g, broken) > 0 && missed < g.tableCount) {
        if (t != broken && canTransfer(g, broken, t)) {
            move(g, broken, t);
            missed = 0;
        } else {
            ++missed;
        }
        t = (t + 1) % g.tableCount;
    }
    if (movablePlayersAt(g, broken) == 0) removeTable(g, broken);
}

int freeSeatsElsewhere(const Game& g, int table)
{
    int n = 0;
    for (int t = 0; t < g.tableCount; ++t)
        if (t != table) n += freeSeatsAt(g, t);
    return n;
}

}  // namespace

bool canTransfer(const Game& g, int from, int to)
{
    return from != to && movablePlayersAt(g, from) > 0 && freeSeatsAt(g, to) > 0;
}

void balanceTables(Game& g)
{
    if (g.tableCount < 2) return;
    const int S = g.tournamentTableSize;
    int smallest = -1;
    // Each move narrows the spread, so this many rounds always suffice.
    for (int round = 0; round <= g.tableCount * S; ++round) {
        const Scan scan = scanTables(g, smallest);
        if (scan.emptiest >= 0 && g.tablePlayers[scan.fullest] - g.tablePlayers[scan.emptiest] >= 2) {
            if (!canTransfer(g, scan.fullest, scan.emptiest)) return;
            move(g, scan.fullest, scan.emptiest);
            continue;
        }
        if (smallest > 0 && (g.tableCount - 1) * S >= scan.total &&
            freeSeatsElsewhere(g, smallest) >= movablePlayersAt(g, smallest))
            breakTable(g, smallest);
        return;
    }
}

}  // namespace tournament
