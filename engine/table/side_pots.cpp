// Paying the pot: the bets are cut into one level per distinct bet of the
// seats still contesting, each level goes to the best hand among the seats
// that reached it, ties split it. Every chip bet is paid to someone.
#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"

namespace {

constexpr int kSeats = 10;
constexpr int kLostLevel = -1;  // potEligible entry of a seat beaten at that level

int bestValueOf(const Game& g, int seat)
{
    return std::max({g.handBasic.value[seat], g.handStrait.value[seat], g.handFlash.value[seat]});
}

}  // namespace

void Game::distributePot()
{
    std::memset(potEligible, 0, sizeof potEligible);
    std::memset(potLevel, 0, sizeof potLevel);
    std::memset(potParts, 0, sizeof potParts);
    std::memset(potWinnings, 0, sizeof potWinnings);

    // The pot is the bets; a display that lags behind must not shrink the payout.
    pot = 0;
    for (int s = 0; s < kSeats; ++s) pot += bet[s];

    int contenders = 0;
    for (int s = 0; s < kSeats; ++s)
        if (seatInHand(*this, s)) ++contenders;

    // Levels: the distinct positive bets of the contenders, ascending.
    int levels = 0;
    for (int s = 0; s < kSeats; ++s) {
        if (!seatInHand(*this, s) || bet[s] <= 0) continue;
        if (std::find(potLevel, potLevel + levels, bet[s]) == potLevel + levels) potLevel[levels++] = bet[s];
    }
    std::sort(potLevel, potLevel + levels);

    int total[kSeats] = {};
    int previous = 0;
    for (int L = 0; L < levels; ++L) {
        const int level = potLevel[L];
        int eligible = 0;
        for (int s = 0; s < kSeats; ++s)
            if (seatInHand(*this, s) && bet[s] >= level) potEligible[eligible++][L] = s;

        int chips = (level - previous) * eligible;
        for (int s = 0; s < kSeats; ++s) {
            if (!seatFolded(*this, s) || bet[s] <= previous) continue;
            // The top level also takes folded chips above every contender's bet.
            const int reach = L == levels - 1 ? bet[s] : std::min(bet[s], level);
            chips += reach - previous;
        }
        potParts[L][0] = chips;

        int winners = eligible;
        if (contenders >= 2) {
            int bestValue = INT_MIN;
            for (int j = 0; j < eligible; ++j) bestValue = std::max(bestValue, bestValueOf(*this, potEligible[j][L]));
            int bestRanks = 0;
            bool anyRanks = false;
            for (int j = 0; j < eligible; ++j) {
                const int s = potEligible[j][L];
                if (bestValueOf(*this, s) < bestValue) {
                    potEligible[j][L] = kLostLevel;
                    continue;
                }
                if (!anyRanks || handRanks[s] > bestRanks) bestRanks = handRanks[s];
                anyRanks = true;
            }
            int bestTiebreak = 0;
            bool anyTiebreak = false;
            for (int j = 0; j < eligible; ++j) {
                const int s = potEligible[j][L];
                if (s == kLostLevel || handRanks[s] != bestRanks) continue;
                if (!anyTiebreak || handTiebreak[s] > bestTiebreak) bestTiebreak = handTiebreak[s];
                anyTiebreak = true;
            }
            winners = 0;
            for (int j = 0; j < eligible; ++j) {
                const int s = potEligible[j][L];
                if (s == kLostLevel) continue;
                if (handRanks[s] != bestRanks || handTiebreak[s] != bestTiebreak) potEligible[j][L] = kLostLevel;
                else ++winners;
            }
        }

        const int share = chips / winners;
        potParts[L][1] = share;
        bool wins[kSeats] = {};
        for (int j = 0; j < eligible; ++j)
            if (potEligible[j][L] != kLostLevel) wins[potEligible[j][L]] = true;
        for (int s = 0; s < kSeats; ++s)
            if (wins[s]) potWinnings[L][s] = share;
        // The odd chips of a split go one each to the winners from the
        // small-blind seat round the table.
        int odd = chips - share * winners;
        for (int k = 0; k < kSeats && odd > 0; ++k) {
            const int s = (firstSeat + k) % kSeats;
            if (!wins[s]) continue;
            ++potWinnings[L][s];
            --odd;
        }
        for (int s = 0; s < kSeats; ++s) total[s] += potWinnings[L][s];
        previous = level;
    }

    if (levels == 0) {
        // Nobody contests the pot: every seat takes its own bet back.
        for (int s = 0; s < kSeats; ++s) total[s] = bet[s];
    }

    for (int s = 0; s < kSeats; ++s) {
        potParts[s][2] = total[s];
        stack[s] = stack[s] - bet[s] + std::min(total[s], pot);
    }
}
