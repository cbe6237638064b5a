#include "tournament/table_seats.h"

#include <algorithm>
#include <tuple>

#include "engine/game.h"
#include "engine/table/seat_state.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_seats.h"

namespace {

// Who takes the chips of a player leaving the human's table: somebody with
// chips who stays there, the one who won most in the last hand, else the
// biggest stack (the first in seat order of equals); a short stack only when
// nobody else has chips. -1 when nobody at the table has any.
int heirOf(const Game& g, int leaving)
{
    int heir = -1;
    auto rank = [&](int s) {
        const bool stays = s == 9 || g.stack[s] >= g.bigBlind;
        return std::make_tuple(stays, g.potParts[s][2], g.stack[s]);
    };
    for (int s = 0; s < 10; ++s) {
        if (s == leaving || g.seatEmpty[s] || g.stack[s] < 1) continue;
        if (heir < 0 || rank(s) > rank(heir)) heir = s;
    }
    return heir;
}

// Tournament seat k of the human's table (live seat `live`) is out: he goes
// to the finishers and what he still holds to an heir at the table, so no
// chips leave the tournament. False, and nothing done, when nobody at the
// table could take the chips.
bool retire(Game& g, int k, int live, int chips)
{
    if (chips > 0) {
        const int heir = heirOf(g, live);
        if (heir < 0) return false;
        g.stack[heir] += chips;
        const int heirSeat = tournamentSeatOf(heir);
        if (heirSeat >= 0) g.tournamentChips[heirSeat] += chips;
    }
    tournament::recordFinisher(g, k);
    return true;
}

}  // namespace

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
            // Left at the last new hand: a newcomer who arrived short.
            if (g.tournamentChips[k] > 0 && !retire(g, k, live, g.tournamentChips[k])) continue;
            tournament::clearSeat(g, k);
        } else if (g.stack[live] < g.bigBlind && g.tournamentChips[k] > 0) {
            // Busted, or too short for the big blind: he leaves at the next
            // hand. His name stays on the seat while he still sits there.
            if (retire(g, k, live, std::max(g.stack[live], 0))) g.stack[live] = 0;
        }
    }
}

bool freeShortSeat(Game& g)
{
    for (int k = 0; k < tournament::humanSeat(g); ++k) {
        const int live = liveSeatOf(k);
        if (live < 0 || g.tournamentChips[k] <= 0 || g.stack[live] >= g.bigBlind) continue;
        if (!retire(g, k, live, std::max(g.stack[live], 0))) continue;
        clearHumanTableSeat(g, k);
        return true;
    }
    return false;
}
