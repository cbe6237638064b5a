// The rating sequence for five different cards of the pack, as the best-hand
// search runs it for every combination: the same analysers, the same rows and
// the same results as sorting by rank and calling rateHand, without the work
// whose outcome the cards already tell.
#include "engine/globals.h"
#include "engine/rating/five_card_rating.h"

namespace {

// sortCardsDescending only ever asks whether one key is lower than another,
// so where it moves each card depends only on how the five keys compare.
// That is told by how many of the others each key is above (0..4 each), and
// the card order for each of the 5^5 such counts is worked out once by the
// sort itself, on cards whose keys are those counts.
constexpr int kCountings = 5 * 5 * 5 * 5 * 5;

struct SortOrders {
    // Position i of the sorted row takes the card from position
    // (from[index] >> 3 * i) & 7.
    unsigned short from[kCountings];
};

constexpr SortOrders buildSortOrders()
{
    SortOrders orders{};
    for (int index = 0; index < kCountings; ++index) {
        Card row[5];
        int rest = index;
        for (int i = 4; i >= 0; --i) {
            row[i] = Card{i, rest % 5};   // suit: where the card came from; rank: its count
            rest /= 5;
        }
        sortCardsDescending(row, 5, [](const Card& c) { return c.rank; });
        unsigned short from = 0;
        for (int i = 0; i < 5; ++i) from |= static_cast<unsigned short>(row[i].suit << (3 * i));
        orders.from[index] = from;
    }
    return orders;
}

constexpr SortOrders kSortOrders = buildSortOrders();

// How many of the five keys lie below each one. Read in base 5 they index
// kSortOrders. Written out so that it compiles to straight-line code.
struct KeyCounts {
    int below[5];
    int index() const { return (((below[0] * 5 + below[1]) * 5 + below[2]) * 5 + below[3]) * 5 + below[4]; }
};

KeyCounts countKeysBelow(const int (&key)[5])
{
    KeyCounts counts{};
#pragma GCC unroll 5
    for (int i = 0; i < 5; ++i)
#pragma GCC unroll 5
        for (int j = 0; j < 5; ++j) counts.below[i] += static_cast<int>(key[j] < key[i]);
    return counts;
}

// Writes the cards in the order sortCardsDescending leaves keys that count
// as `countingIndex` says; `card(p)` is the card at position p of its row.
template <typename CardAt>
void sortInOrder(int countingIndex, Card* to, CardAt card)
{
    const unsigned order = kSortOrders.from[countingIndex];
#pragma GCC unroll 5
    for (int i = 0; i < 5; ++i) to[i] = card((order >> (3 * i)) & 7);
}

// The pairs analysis of five cards sorted by rank depends on which
// neighbours have equal ranks (bit j: cards j and j + 1) and on the ranks
// themselves. For each of the 16 patterns, the analysis of ranks that pair
// that way tells the kind, the marks, the card whose rank names the hand and
// the weight of each card's rank in the tie-break numbers, which read the
// marked cards first, two decimal digits a card.
struct PairsPattern {
    int found;
    int namedBy;
    int marks[5];
    int inRanks[5];
    int inTiebreak[5];
};

struct PairsPatterns {
    PairsPattern of[16];
    int value[6][13];   // by kind found and naming rank
};

constexpr PairsPatterns buildPairsPatterns()
{
    PairsPatterns patterns{};
    for (int p = 0; p < 16; ++p) {
        int ranks[5] = {12};
        for (int j = 0; j < 4; ++j) ranks[j + 1] = (p >> j & 1) ? ranks[j] : ranks[j] - 1;
        const PairsShape shape = pairsShapeOf(ranks, 5);
        PairsPattern& pattern = patterns.of[p];
        pattern.found = shape.found;
        while (ranks[pattern.namedBy] != shape.named) ++pattern.namedBy;
        int readOrder[5] = {};
        int marked = 0;
        for (int j = 0; j < 5; ++j) {
            pattern.marks[j] = shape.marks[j];
            if (shape.marks[j]) readOrder[marked++] = j;
        }
        int n = marked;
        for (int j = 0; j < 5; ++j)
            if (!shape.marks[j]) readOrder[n++] = j;
        constexpr int kDigitWeights[5] = {1, 100, 10000, 1000000, 100000000};
        for (int k = 0; k < 5; ++k) pattern.inTiebreak[readOrder[k]] = kDigitWeights[4 - k];
        for (int k = 0; k < marked; ++k) pattern.inRanks[readOrder[k]] = kDigitWeights[marked - 1 - k];
    }
    for (int found = 0; found < 6; ++found)
        for (int d = 0; d < 13; ++d) patterns.value[found][d] = pairsValue(found, d);
    return patterns;
}

constexpr PairsPatterns kPairsPatterns = buildPairsPatterns();

// What AnalisBasic::analysePairs leaves for five cards of the pack sorted by
// rank. Returns the position of the first card of the rank that names the
// hand.
int analyseFivePairs(AnalisBasic& pairs, const Card* row, int slot)
{
    const int r[5] = {row[0].rank, row[1].rank, row[2].rank, row[3].rank, row[4].rank};
    const int p = int(r[0] == r[1]) | int(r[1] == r[2]) << 1 | int(r[2] == r[3]) << 2 | int(r[3] == r[4]) << 3;
    const PairsPattern& pattern = kPairsPatterns.of[p];
    int ranks = 0;
    int tiebreak = 0;
    for (int j = 0; j < 5; ++j) {
        pairs.mark[slot][j] = pattern.marks[j];
        ranks += r[j] * pattern.inRanks[j];
        tiebreak += r[j] * pattern.inTiebreak[j];
    }
    pairs.kind[slot] = pattern.found;
    pairs.value[slot] = kPairsPatterns.value[pattern.found][r[pattern.namedBy]];
    handRanks[slot] = ranks;
    handTiebreak[slot] = tiebreak;
    return pattern.namedBy;
}

// Five cards sorted by rank, with one pair at positions at and at + 1 and
// never four of a suit: sorting them by code and then by rank again, as the
// rating sequence does, leaves every card where it is except that the pair
// may change places. The codes order the cards by suit first, so whether the
// pair changes places depends only on where it stands and on the five suits
// (two bits a card). Worked out once by the two sorts themselves.
struct PairOrders {
    bool swapped[4][1024];
};

constexpr PairOrders buildPairOrders()
{
    PairOrders orders{};
    for (int at = 0; at < 4; ++at)
        for (int suits = 0; suits < 1024; ++suits) {
            Card row[5] = {};
            int rank = 12;
            for (int j = 0; j < 5; ++j) {
                if (j > 0 && j != at + 1) --rank;
                row[j] = Card{suits >> (2 * j) & 3, rank};
            }
            Card resorted[5] = {row[0], row[1], row[2], row[3], row[4]};
            sortByCode(resorted, 5);
            sortByRank(resorted, 5);
            orders.swapped[at][suits] = resorted[at].suit != row[at].suit;
        }
    return orders;
}

constexpr PairOrders kPairOrders = buildPairOrders();

void clearAnalyserSlot(AnalisBasic& a, int slot)
{
    for (int& m : a.mark[slot]) m = 0;
    a.kind[slot] = 0;
    a.value[slot] = 0;
}

// Whether four or more of the five cards share a suit.
bool fourOfOneSuit(const Card* row)
{
    // One byte per suit counts its cards (at most 5); adding 124 carries a
    // count of 4 or more into the byte's top bit.
    std::uint32_t counts = 0;
    for (int i = 0; i < 5; ++i) counts += std::uint32_t(1) << (8 * row[i].suit);
    return ((counts + 0x7C7C7C7Cu) & 0x80808080u) != 0;
}

// Whether the straight analysis can find anything in a row sorted by rank
// from the flop on: it needs three steps of one rank in a row, or on the flop
// fewer than three missing ranks (a pair counting two).
bool straightAnalysisFinds(const Card* row)
{
    const int r0 = row[0].rank, r1 = row[1].rank, r2 = row[2].rank, r3 = row[3].rank, r4 = row[4].rank;
    const bool threeSteps = (r1 - r2 == 1) & (r2 - r3 == 1) & ((r0 - r1 == 1) | (r3 - r4 == 1));
    auto missing = [](int step) { return step == 0 ? 2 : step - 1; };
    const int gap = missing(r0 - r1) + missing(r1 - r2) + missing(r2 - r3) + missing(r3 - r4);
    return threeSteps | ((street == 1) & (gap < 3));
}

}  // namespace

std::uint64_t fiveCardSet(const Card* row)
{
    std::uint64_t set = 0;
    bool faulty = false;
    for (int i = 0; i < 5; ++i) {
        const Card& c = row[i];
        faulty |= (unsigned(c.suit) > 3u) | (unsigned(c.rank) > 12u);
        const std::uint64_t bit = std::uint64_t(1) << (cardCode(c) & 63);
        faulty |= (set & bit) != 0;
        set |= bit;
    }
    return faulty ? 0 : set;
}

int rateFiveCards(AnalisBasic& pairs, AnalisWithFlash& flush, AnalisWithStrait& straight, Card* row, int slot,
                  std::uint64_t cards)
{
    if (cards == 0 || street < 1) {
        sortByRank(row, 5);
        return rateHand(pairs, flush, straight, row, slot, 5);
    }
    const Card given[5] = {row[0], row[1], row[2], row[3], row[4]};
    const KeyCounts rankCounts =
        countKeysBelow({given[0].rank, given[1].rank, given[2].rank, given[3].rank, given[4].rank});
    sortInOrder(rankCounts.index(), row, [&](unsigned p) { return given[p]; });
    const int namedBy = analyseFivePairs(pairs, row, slot);
    const int pairsKind = pairs.kind[slot];
    if (pairsKind != 0 && pairsKind != 1) return 0;  // two pairs or better: no flush or straight

    int pairMarks[5];
    for (int j = 0; j < 5; ++j) {
        pairMarks[j] = pairs.mark[slot][j];
        pairs.mark[slot][j] = 0;
    }

    // Fewer than four of a suit: the flush analysis finds nothing and leaves
    // the odd card alone. The re-sort by rank after the sort by code changes
    // the row only where two ranks are equal.
    const bool flushAnalysed = fourOfOneSuit(given);
    int f = 0;
    if (flushAnalysed) {
        // The codes differ, so card i stands at position 4 - (codes below it)
        // of the row sorted by code, and the ranks there compare as here.
        const KeyCounts codeCounts = countKeysBelow(
            {cardCode(given[0]), cardCode(given[1]), cardCode(given[2]), cardCode(given[3]), cardCode(given[4])});
        Card byCode[5];
        int reSortIndex = 0;
        constexpr int kPowersOfFive[5] = {1, 5, 25, 125, 625};
        for (int i = 0; i < 5; ++i) {
            byCode[4 - codeCounts.below[i]] = given[i];
            reSortIndex += rankCounts.below[i] * kPowersOfFive[codeCounts.below[i]];
        }
        f = flush.analyseFlush(byCode, slot, 5);
        sortInOrder(reSortIndex, row, [&](unsigned p) { return byCode[p]; });
        flush.markFlushCards(row, slot, 5);
    } else {
        clearAnalyserSlot(flush, slot);
        if (pairsKind == 1) {
            int suits = 0;
            for (int j = 0; j < 5; ++j) suits |= row[j].suit << (2 * j);
            if (kPairOrders.swapped[namedBy][suits]) {
                const Card first = row[namedBy];
                row[namedBy] = row[namedBy + 1];
                row[namedBy + 1] = first;
            }
        }
    }
    const int parts = kFlushRated | (f != 0 ? kOddCardSet : 0);
    if (f == 2) return parts;

    int s = 0;
    if (straightAnalysisFinds(row))
        s = straight.analyseStraight(row, slot, 5);
    else
        clearAnalyserSlot(straight, slot);
    if (f == 1 && s == 1)
        for (int& m : straight.mark[slot]) m = 0;
    // Nothing but pairs: the pairs analysis of the re-sorted row, which reads
    // the same ranks, puts its marks back.
    if (f == 0 && s == 0)
        for (int j = 0; j < 5; ++j) pairs.mark[slot][j] = pairMarks[j];
    return parts | kStraightRated;
}
