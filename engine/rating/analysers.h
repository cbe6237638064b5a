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
