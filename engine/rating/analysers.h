#pragma once

#include "engine/cards/card.h"

// Hand analysers. Each holds ten slots, one per seat (slot 9 is the human),
// and rates a short row of cards for one family of hands. `count` is the
// number of cards of the row to rate: 2 (Texas Hold'em) or 4 (Omaha) before
// the flop, 5 from the flop on, 3..5 for the board alone.
//
// Every rating leaves its tie-break numbers in the globals handRanks and
// handTiebreak of the slot (engine/globals.h): they belong to the seat, and
// whichever rating ran last wins.
//
// Kind codes: 0 nothing of the family (high card for the pairs analyser),
// 1 pair, 2 three of a kind, 3 four of a kind, 4 two pairs, 5 full house,
// 6 straight draw, 7 straight, 8 flush draw, 9 flush (straight flush too).
class AnalisBasic {
public:
    AnalisBasic();

    int mark[10][5];
    int kind[10];
    int value[10];

    // High card, pairs, two pairs, trips, full house, quads. The row must be
    // in descending rank order.
    void analysePairs(const Card* cards, int slot, int count);

protected:
    // A rating starts from nothing: the slot's marks, kind and value cleared.
    // Returns the slot's marks.
    int* clearSlot(int slot)
    {
        int* marks = mark[slot];
        for (int j = 0; j < 5; ++j) marks[j] = 0;
        kind[slot] = 0;
        value[slot] = 0;
        return marks;
    }
};

class AnalisWithStrait : public AnalisBasic {
public:
    AnalisWithStrait() = default;

    // Straights and straight draws; the row in descending rank order.
    // 2 straight made, 1 straight draw, 0 otherwise.
    int analyseStraight(const Card* cards, int slot, int count);
};

class AnalisWithFlash : public AnalisBasic {
public:
    AnalisWithFlash();

    // The card code outside a four-card flush draw; -1 after a made flush.
    int oddCard[10];

    // Flushes, straight flushes and flush draws; the row in descending code
    // order. 2 flush made, 1 flush draw, 0 otherwise.
    int analyseFlush(const Card* cards, int slot, int count);
    // Puts the flush marks right again after the row was re-sorted by rank.
    void markFlushCards(const Card* cards, int slot, int count);
};

// The rank as the analysers read it: the card code modulo 13. That is the
// rank field itself for every card of the pack and for no card ({-1, -1}
// reads -1); anything else falls back to the code.
inline int rankOf(const Card& c)
{
    return unsigned(c.rank) < 13u && c.suit >= 0 ? c.rank : cardCode(c) % 13;
}

// What the pairs analysis reads from a row's ranks (in descending order):
// the kind found (0 high card, 1 pair, 2 three of a kind, 3 four of a kind,
// 4 two pairs, 5 full house), the rank that names it and which cards pair.
struct PairsShape {
    int found = 0;
    int named = 0;
    int marks[5] = {};
};

constexpr PairsShape pairsShapeOf(const int* ranks, int count)
{
    PairsShape shape;
    int& found = shape.found;
    int& d = shape.named;
    d = count > 0 ? ranks[0] : 0;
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
        const int r = ranks[j];
        if (j > 0 && r == prev) {
            shape.marks[j - 1] = 1;
            shape.marks[j] = 1;
            ++run;
        } else if (j > 0 && run > 0) {
            closeGroup();
            run = 0;
        }
        prev = r;
    }
    if (run > 0) closeGroup();
    return shape;
}

// Pairs, trips and quads of the same band: twos to sixes, sevens to tens,
// jacks to aces.
constexpr int bandedValue(int rank, int low, int middle, int high)
{
    if (rank < 5) return low + rank;
    if (rank < 9) return middle + rank;
    return high + rank;
}

// The pairs analyser's value of a kind found, named by rank d.
constexpr int pairsValue(int found, int d)
{
    int v = 0;
    switch (found) {
    case 0: v = d > 9 ? d + 100 : d; break;
    case 1: v = bandedValue(d, 200, 300, 600); break;
    case 2: v = bandedValue(d, 1000, 1100, 1200); break;
    case 3: v = d + 1700; break;
    case 4: v = bandedValue(d, 700, 800, 900); break;
    default: v = d < 7 ? d + 1500 : d + 1600; break;
    }
    return v == 1699 ? 0 : v;  // four absent cards: nothing to rate
}

// Rows hold at most five cards; a longer count rates the first five.
constexpr int clampRowLength(int count) { return count < 0 ? 0 : count > 5 ? 5 : count; }

// The rating sequence: rates one slot's row with one analyser of each family.
// The row comes in descending rank order; the pairs analysis runs first, and
// only for high card or one pair do the flush analysis (on the row sorted by
// code) and the straight analysis (on the row sorted back by rank) follow.
// The row is left in descending rank order. Returns which parts beyond the
// pairs analysis ran (RatingParts bits).
enum RatingParts : int { kFlushRated = 1, kOddCardSet = 2, kStraightRated = 4 };
int rateHand(AnalisBasic& pairs, AnalisWithFlash& flush, AnalisWithStrait& straight,
             Card* row, int slot, int count);
