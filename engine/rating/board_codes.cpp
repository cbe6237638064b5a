/*
 * Packs the board's connectedness and its main suit into integers, reading card positions as
 * streets in the suit code.
 */
#include "engine/rating/board_codes.h"

int boardStraightCode(const Card* b)
{
    auto weight = [&](int i) {
        const int d = b[i].rank - b[i + 1].rank;
        return d == 1 ? 4 : d == 2 ? 1 : 0;
    };
    int sum[4] = {};
    int running = 0;
    for (int i = 0; i < 4; ++i) {
        running += weight(i);
        sum[i] = running;
    }
    // Ranks 9 8 6 5 3 weigh 4, 1, 4, 1 and give 50910.
    return 10000 * sum[1] + 100 * sum[2] + sum[3];
}

int boardSuitCode(const Card* b)
{
    for (int s = 0; s < 4; ++s) {
        int flop = 0, turn = 0, river = 0;
        for (int i = 0; i < 5; ++i) {
            if (b[i].suit != s) continue;
            if (i < 3) ++flop;
            if (i < 4) ++turn;
            ++river;
        }
        // Only one suit can hold three of five cards, so the first match is final.
        if (river < 3) continue;
        return s + 10 * river + (turn >= 3 ? 100 * turn : 0) + (flop == 3 ? 1000 * flop : 0);
    }
    return 0;
}
