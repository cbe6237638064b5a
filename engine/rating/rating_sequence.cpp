/*
 * Rates a row for one slot with the pair, flush and straight analysers in turn, sorting by code
 * before the flush and by rank before the straight; the returned bits tell which of the later two
 * ran.
 */
#include "engine/rating/analysers.h"

int rateHand(AnalisBasic& pairs, AnalisWithFlash& flush, AnalisWithStrait& straight,
             Card* row, int slot, int count)
{
    count = clampRowLength(count);
    pairs.analysePairs(row, slot, count);
    const int pairsKind = pairs.kind[slot];
    if (pairsKind != 0 && pairsKind != 1) return 0;  // two pairs or better: no flush or straight

    for (int& m : pairs.mark[slot]) m = 0;
    sortByCode(row, count);
    const int f = flush.analyseFlush(row, slot, count);
    sortByRank(row, count);
    flush.markFlushCards(row, slot, count);
    const int parts = kFlushRated | (f != 0 ? kOddCardSet : 0);   // a draw or a flush names its odd card
    if (f == 2) return parts;

    const int s = straight.analyseStraight(row, slot, count);
    if (f == 1 && s == 1)
        for (int& m : straight.mark[slot]) m = 0;
    // The pair marks were cleared above, so with neither a flush nor a straight result the pairs
    // are analysed again to restore them.
    if (f == 0 && s == 0) {
        pairs.kind[slot] = 0;
        for (int& m : pairs.mark[slot]) m = 0;
        pairs.analysePairs(row, slot, count);
    }
    return parts | kStraightRated;
}
