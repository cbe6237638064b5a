#include "tournament/table_seats.h"

#include "engine/game.h"
#include "engine/table/seat_state.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_seats.h"

void clearHumanTableSeat(Game& g, int k)
{
    const int live = liveSeatOf(k);
    tournament::clearSeat(g, k);
    if (live < 0 || live == 9) return;
    vacateSeat(g, live);
    g.opponentInUse[live] = 0;
}

bool freeShortSeat(Game& g)
{
    for (int k = 0; k < tournament::humanSeat(g); ++k) {
        const int live = liveSeatOf(k);
        if (live < 0 || g.tournamentChips[k] <= 0 || g.stack[live] >= g.bigBlind) continue;
        clearHumanTableSeat(g, k);
        return true;
    }
    return false;
}
