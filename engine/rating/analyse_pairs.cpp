#include "engine/globals.h"
#include "engine/rating/analysers.h"

AnalisBasic::AnalisBasic() : mark{}, kind{}, value{} {}

namespace {

// Pairs, trips and quads of the same band: twos to sixes, sevens to tens,
// jacks to aces.
int banded(int rank, int low, int middle, int high)
{
    if (rank < 5) return low + rank;
    if (rank < 9) return middle + rank;
    return high + rank;
}

}  // namespace

void AnalisBasic::analysePairs(const Card* cards, int slot, int count)
{
    count = clampRowLength(count);
    int* marks = clearSlot(slot);

    int found = 0;
    int d = count > 0 ? rankOf(cards[0]) : 0;
    int run = 0;
    int prev = 0;
    // A group of run + 1 equal ranks ends: one group names the hand, a second
    // one makes two pairs or a full house. Two pairs keep the higher pair's
    // rank, a full house the rank of its three.
    auto closeGroup = [&]() {
        if (found == 0)
            found = run == 1 ? 1 : run == 2 ? 2 : 3;
        else if (found == 2)
            found = 5;
        else
            found = run == 1 ? 4 : 5;
        if (found < 4 || run == 2) d = prev;
    };
    for (int j = 0; j < count; ++j) {
        const int r = rankOf(cards[j]);
        if (j > 0 && r == prev) {
            marks[j - 1] = 1;
            marks[j] = 1;
            ++run;
        } else if (j > 0 && run > 0) {
            closeGroup();
            run = 0;
        }
        prev = r;
    }
    if (run > 0) closeGroup();

    int v = 0;
    switch (found) {
    case 0: v = d > 9 ? d + 100 : d; break;
    case 1: v = banded(d, 200, 300, 600); break;
    case 2: v = banded(d, 1000, 1100, 1200); break;
    case 3: v = d + 1700; break;
    case 4: v = banded(d, 700, 800, 900); break;
    default: v = d < 7 ? d + 1500 : d + 1600; break;
    }
    if (v == 1699) v = 0;  // four absent cards: nothing to rate
    kind[slot] = found;
    value[slot] = v;

    int ranks = 0;
    for (int j = 0; j < count; ++j)
        if (marks[j] && rankOf(cards[j]) > -1) ranks = ranks * 100 + rankOf(cards[j]);
    int tiebreak = ranks;
    for (int j = 0; j < count; ++j)
        if (!marks[j]) tiebreak = tiebreak * 100 + rankOf(cards[j]);
    handRanks[slot] = ranks;
    handTiebreak[slot] = tiebreak;
}
