#include "tournament/table_seats.h"

#include <cstring>

#include "engine/game.h"
#include "presentation/table_layout.h"

int playersWithChips(const Game& g, int table)
{
    int players = 0;
    for (int s = 0; s < g.tournamentTableSize; ++s)
        if (g.tournamentChips[table * g.tournamentTableSize + s] > 0) ++players;
    return players;
}

int freeSeats(const Game& g, int table) { return g.tournamentTableSize - playersWithChips(g, table); }

int liveSeatOf(int k)
{
    for (int seat = 0; seat < 10; ++seat)
        if (tournamentSeatOf(seat) == k) return seat;
    return -1;
}

void clearTournamentSeat(Game& g, int index)
{
    g.tournamentChips[index] = 0;
    g.tournamentNames[index] = "  ";
    std::strcpy(g.tournamentNameText[index], "  ");
}

void clearHumanTableSeat(Game& g, int k)
{
    const int live = liveSeatOf(k);
    clearTournamentSeat(g, k);
    if (live < 0 || live == 9) return;
    g.seatEmpty[live] = 1;
    g.opponentInUse[live] = 0;
    g.toAct[live] = 0;
    g.bet[live] = 0;
    g.outOfBetting[live] = 1;
    g.action[live] = 0;
    g.raisesFaced[live] = 0;
    g.stack[live] = 0;
}

bool freeShortSeat(Game& g)
{
    for (int k = 0; k < g.tournamentTableSize - 1; ++k) {
        const int live = liveSeatOf(k);
        if (live < 0 || g.tournamentChips[k] <= 0 || g.stack[live] >= g.bigBlind) continue;
        clearHumanTableSeat(g, k);
        return true;
    }
    return false;
}
