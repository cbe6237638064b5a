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

void retireLeavingPlayers(Game& g)
{
    for (int k = 0; k < tournament::humanSeat(g); ++k) {
        const int live = liveSeatOf(k);
        if (live < 0 || g.tournamentNames[k] == tournament::kNoName) continue;
        if (g.seatEmpty[live]) {
            // Gone from the live table since the last step: busted in the
            // hand before and recorded then (no rule empties a seat that
            // still holds chips; such a player would still count as out).
            if (g.tournamentChips[k] > 0) tournament::recordFinisher(g, k);
            tournament::clearSeat(g, k);
        } else if (g.stack[live] < 1 && g.tournamentChips[k] > 0) {
            // Busted in this hand: out now, though his name stays on the
            // seat until the next hand empties it.
            tournament::recordFinisher(g, k);
        }
    }
}
