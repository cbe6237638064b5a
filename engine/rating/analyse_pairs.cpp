/*
 * Rates a rank-sorted row by its groups of equal ranks, then packs the ranks into tie-break
 * numbers that compare the grouped cards before the kickers.
 */
#include "engine/globals.h"
#include "engine/rating/analysers.h"

AnalisBasic::AnalisBasic() : mark{}, kind{}, value{} {}

void AnalisBasic::analysePairs(const Card* cards, int slot, int count)
{
    count = clampRowLength(count);
    int* marks = clearSlot(slot);

    int ranks[5];
    for (int j = 0; j < count; ++j) ranks[j] = rankOf(cards[j]);
    const PairsShape shape = pairsShapeOf(ranks, count);
    for (int j = 0; j < count; ++j) marks[j] = shape.marks[j];
    const int found = shape.found;
    const int v = pairsValue(found, shape.named);
    kind[slot] = found;
    value[slot] = v;

    // Two decimal digits a card: ranks 12 9 9 5 2 give marked 909 and tiebreak 909120502.
    int marked = 0;
    for (int j = 0; j < count; ++j)
        if (marks[j] && ranks[j] > -1) marked = marked * 100 + ranks[j];
    int tiebreak = marked;
    for (int j = 0; j < count; ++j)
        if (!marks[j]) tiebreak = tiebreak * 100 + ranks[j];
    handRanks[slot] = marked;
    handTiebreak[slot] = tiebreak;
}
