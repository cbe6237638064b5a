/*
 * Finds straights and their draws in one pass over a rank-sorted row, counting unbroken steps in
 * run and missing ranks in gap. After the pass these two decide between draw and straight, and top
 * sets the value within the band. Only a made straight replaces the slot's tie-break numbers.
 */
#include "engine/globals.h"
#include "engine/rating/analysers.h"

int AnalisWithStrait::analyseStraight(const Card* cards, int slot, int count)
{
    count = clampRowLength(count);
    int* marks = clearSlot(slot);
    if (count == 0) return 0;

    const bool texasPreflop = gameKind == 1 && street == 0;
    const bool omahaPreflop = gameKind == 2 && street == 0;
    const int firstRank = rankOf(cards[0]);
    int result = 0;
    int run = 0;   // consecutive steps of one rank in the current stretch
    int gap = 0;   // ranks missing between neighbours; 2 for every pair
    int prev = 0;
    int top = street == 3 ? firstRank : 0;
    int digits = 0;
    int found = 0;

    for (int j = 0; j < count; ++j) {
        const int r = rankOf(cards[j]);
        digits = digits * 100 + r;
        // A pair also resets run, so it costs 2 here: ranks 9 8 8 7 6 have gap 2 and still make a
        // draw on the flop.
        if (j > 0) gap += r == prev ? 2 : prev - r - 1;
        if (texasPreflop && firstRank >= 11) {
            found = 6;
            top = firstRank;
        }
        if (j > 0 && top == 0 && prev - r == 1) top = prev;
        if (j > 0) {
            if (prev - r == 1) {
                ++run;
                if (texasPreflop) found = 6;
            } else {
                if (run > 2 || (omahaPreflop && run > 1)) {
                    // Four in a row before this card: an open end.
                    found = 6;
                    for (int m = 0; m < 4; ++m) marks[m] = 1;
                    result = 1;
                }
                run = 0;
            }
        }
        prev = r;
    }

    // On the turn and river only run counts; ranks 10 9 8 6 4 (gap 2) are a draw on the flop
    // alone.
    if (run > 2 || (omahaPreflop && (run > 1 || gap < 4)) || (street == 1 && gap < 3)) {
        if (run == 4) {
            found = 7;
            marks[0] = 1;
        } else {
            found = 6;
        }
        for (int m = 1; m < 5; ++m) marks[m] = 1;
        if (count == 5 && firstRank == 12 && rankOf(cards[1]) == 3) {
            found = 7;  // ace to five
            marks[0] = 1;
        }
        result = found == 6 ? 1 : 2;
    }

    if (top == 0) top = firstRank;
    // On the river top starts at the ace, so ace to five would give 1312 instead of 1303.
    if (top == 12 && count > 1 && rankOf(cards[1]) == 3) top = 3;

    kind[slot] = found;
    if (found == 7) {
        value[slot] = 1300 + top;
        handRanks[slot] = digits;
        handTiebreak[slot] = digits;
    } else if (found == 6 && street != 3) {
        // A draw missed on the river keeps value 0.
        value[slot] = 400 + top;
    }
    return result;
}
