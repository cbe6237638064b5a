// The best-hand search over every seat's combinations, street by street.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"

namespace {

// Combinations rated per seat: hole-card pairs times board triples.
int holePairsRated() { return gameKind == 1 ? 1 : 6; }

int boardTriplesRated()
{
    const bool texas = gameKind == 1;
    if (street == 1) return 1;
    if (street == 2) return texas ? 6 : 4;
    if (street >= 3) return texas ? 21 : 10;
    return 0;
}

bool allEmpty(const Card (&rows)[10][5])
{
    for (const auto& row : rows)
        for (const Card& c : row)
            if (c.suit != -1 || c.rank != -1) return false;
    return true;
}

}  // namespace

void Game::evaluateHands()
{
    // Only the street's first search stores best fives; later ones of the
    // street keep them.
    const bool storeBest = allEmpty(bestFive);
    const int pairsRated = holePairsRated();
    const int triplesRated = boardTriplesRated();
    const bool river = street >= 3;

    for (int s = 0; s < 10; ++s) {
        if (outOfBetting[s]) {
            action[s] = 0;
            if (seatFolded(*this, s)) continue;  // all-in seats are rated
        }
        int best = 0;
        int bestRanks = 0;
        int bestTiebreak = 0;
        for (int k = 0; k < triplesRated; ++k) {
            for (int p = 0; p < pairsRated; ++p) {
                const int f = p * 10 + k;
                Card* row = s == 9 ? humanCombos[f] : combinations[f][s];
                AnalisBasic& pairs = comboBasic[f];
                AnalisWithFlash& flush = comboFlash[f];
                AnalisWithStrait& straight = comboStrait[f];
                flush.value[s] = 0;
                straight.value[s] = 0;

                sortByRank(row, 5);
                rateHand(pairs, flush, straight, row, s, 5);

                int* values = handValues[s];
                if (pairs.value[s] > values[0]) values[0] = pairs.value[s];
                if (flush.value[s] > values[1]) values[1] = flush.value[s];
                if (straight.value[s] > values[2]) values[2] = straight.value[s];

                int v = pairs.value[s];
                // On the river only made flushes and straights count.
                const int fv = flush.value[s];
                const int sv = straight.value[s];
                if ((!river || fv > 600) && fv > v) v = fv;
                if ((!river || sv > 600) && sv > v) v = sv;
                const int r = handRanks[s];
                const int t = handTiebreak[s];

                const bool better = v > best || (v == best && (r > bestRanks || (r == bestRanks && t > bestTiebreak)));
                if (!better) continue;
                best = v;
                if (!storeBest) continue;
                bestRanks = r;
                bestTiebreak = t;
                for (int i = 0; i < 5; ++i) bestFive[s][i] = row[i];
            }
        }
    }
}

void Game::copyBestFive(int first, int end)
{
    if (end - first >= 2) {
        for (int i = 0; i < 5; ++i) humanHand[i] = bestFive[9][i];
    } else if (end - first == 1 && first >= 0 && first < 9) {
        for (int i = 0; i < 5; ++i) seatHand[first][i] = bestFive[first][i];
    }
}
