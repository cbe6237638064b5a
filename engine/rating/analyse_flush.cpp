/*
 * Finds flushes and four-card flush draws by counting same-suit neighbours in a row sorted by
 * descending code, where each suit forms one block. analyseFlush fills the slot's marks, kind and
 * value and notes the odd card of a draw; once the row is back in rank order, markFlushCards uses
 * that card to realign the marks. The tie-break numbers are replaced just for a made flush, so a
 * draw keeps those of the pairs analysis.
 */
#include "engine/globals.h"
#include "engine/rating/analysers.h"

AnalisWithFlash::AnalisWithFlash()
{
    for (int& c : oddCard) c = -1;
}

int AnalisWithFlash::analyseFlush(const Card* cards, int slot, int count)
{
    count = clampRowLength(count);
    int* marks = clearSlot(slot);
    if (count == 0) return 0;

    const bool texasPreflop = gameKind == 1 && street == 0;
    const bool omahaPreflop = gameKind == 2 && street == 0;
    const int first = cardCode(cards[0]);
    int result = 0;
    int run = 0;            // same-suit neighbours in the current suit group
    int suitedGroups = 0;
    int top = 0;
    bool connected = true;  // every rank one below the one before (ace to five too)
    int digits = 0;
    int found = 0;
    int prevSuit = 0;
    int prevRank = 0;

    for (int j = 0; j < count; ++j) {
        const int c = cardCode(cards[j]);
        const int s = c / 13;
        const int r = c % 13;
        digits = digits * 100 + r;
        if (j > 0 && !(prevRank == r + 1 || (prevRank == 12 && r == 3))) connected = false;
        if (j > 0 && top == 0 && s == prevSuit) top = prevRank;
        if (j > 0) {
            if (s == prevSuit) {
                ++run;
                if (run == 1) ++suitedGroups;
                // Suited hole cards become a draw without marks and still return 0; suited ranks
                // 12 and 11 give value 512.
                if (texasPreflop) found = 8;
            } else {
                if (run > 2) {
                    // Four of one suit before this card: a draw, this card odd.
                    found = 8;
                    for (int m = 0; m < 4; ++m) marks[m] = 1;
                    result = 1;
                    oddCard[slot] = c;
                }
                run = 0;
            }
        }
        prevSuit = s;
        prevRank = r;
    }

    // After the flop, run 3 here means the odd card came first, and run 4 means all five share the
    // suit.
    if (run > 2 || (omahaPreflop && suitedGroups >= 2)) {
        oddCard[slot] = first;
        if (run == 4) {
            found = 9;
            marks[0] = 1;
            oddCard[slot] = -1;
        } else {
            found = 8;
        }
        for (int m = 1; m < 5; ++m) marks[m] = 1;
        result = found == 8 ? 1 : 2;
    }

    if (top == 0) top = first % 13;

    kind[slot] = found;
    if (found == 9) {
        int v;
        if (connected) {
            // The ace counts low here: ranks 12 3 2 1 0 give 1803, while 12 11 10 9 8 give 1812.
            const bool wheel = count > 1 && first % 13 == 12 && cardCode(cards[1]) % 13 == 3;
            v = 1800 + (wheel ? 3 : top);
        } else {
            v = 1400 + top;
        }
        value[slot] = v == 1399 ? 0 : v;  // a row of absent cards
        handRanks[slot] = digits;
        handTiebreak[slot] = digits;
    } else if (found == 8 && street != 3) {
        value[slot] = 500 + top;
    }
    return result;
}

void AnalisWithFlash::markFlushCards(const Card* cards, int slot, int count)
{
    if (street == 0) return;
    count = clampRowLength(count);
    int* marks = mark[slot];
    // A draw marks positions 0..3 or 1..4, so both ends clear means nothing was found.
    if (!marks[0] && !marks[4]) return;
    for (int j = 0; j < 5; ++j) marks[j] = 1;
    for (int j = 0; j < count; ++j)
        if (cardCode(cards[j]) == oddCard[slot]) marks[j] = 0;
}
