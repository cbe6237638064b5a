/*
 * Reads and writes the flat seat arrays that all tournament tables share. Chips decide whether a
 * seat counts as occupied, while the name is kept in two forms that change together.
 */
#include "tournament/tournament_seats.h"

#include <cstring>

namespace tournament {

void setSeatName(Game& g, int index, const std::string& name)
{
    g.tournamentNames[index] = name;
    // strncpy adds no terminator when the name fills the space, so the last byte is set by hand.
    std::strncpy(g.tournamentNameText[index], name.c_str(), sizeof g.tournamentNameText[index] - 1);
    g.tournamentNameText[index][sizeof g.tournamentNameText[index] - 1] = '\0';
}

void clearSeat(Game& g, int index)
{
    setSeatName(g, index, kNoName);
    g.tournamentChips[index] = 0;
}

// Must run before clearSeat, which blanks the name copied here.
void recordFinisher(Game& g, int index)
{
    constexpr int kMaxFinishers = 100;
    if (g.finisherCount < kMaxFinishers) g.finishers[g.finisherCount++] = g.tournamentNames[index];
}

int playersAt(const Game& g, int table)
{
    int n = 0;
    for (int s = 0; s < g.tournamentTableSize; ++s)
        if (g.tournamentChips[seatIndex(g, table, s)] > 0) ++n;
    return n;
}

int freeSeatsAt(const Game& g, int table)
{
    int n = 0;
    for (int s = 0; s < g.tournamentTableSize; ++s) {
        const int k = seatIndex(g, table, s);
        // A busted player's seat counts as free even while his name is still on it.
        if (g.tournamentChips[k] < 1 && k != humanSeat(g)) ++n;
    }
    return n;
}

int movablePlayersAt(const Game& g, int table)
{
    int n = 0;
    for (int s = 0; s < g.tournamentTableSize; ++s) {
        const int k = seatIndex(g, table, s);
        if (g.tournamentChips[k] > 0 && g.tournamentNames[k] != kNoName && k != humanSeat(g)) ++n;
    }
    return n;
}

}  // namespace tournament
