// The best-hand search over every seat's combinations, street by street.
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/rating/five_card_rating.h"
#include "engine/table/seat_state.h"

#include <cstdint>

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

// One analyser's part of a rating: a slot's marks, kind and value.
struct SlotRating {
    int mark[5];
    int kind;
    int value;

    void take(const AnalisBasic& a, int slot)
    {
        for (int j = 0; j < 5; ++j) mark[j] = a.mark[slot][j];
        kind = a.kind[slot];
        value = a.value[slot];
    }
    void give(AnalisBasic& a, int slot) const
    {
        for (int j = 0; j < 5; ++j) a.mark[slot][j] = mark[j];
        a.kind[slot] = kind;
        a.value[slot] = value;
    }
};

// The last rating of one combination slot. A rating depends only on the five
// cards (as a set: the pairs analysis reads the ranks of the rank-sorted row,
// and the flush and straight analyses see the row in an order its cards fix),
// the street and the game kind. The computer loop searches a street again
// and again with the same cards, so repeating a rating replays what it wrote
// instead of working it out again.
struct RememberedRating {
    std::uint64_t cards = 0;   // a bit per card code; 0: nothing kept
    int street = 0;
    int gameKind = 0;
    int parts = 0;             // what ran besides the pairs analysis
    Card row[5];               // the row as a full rating leaves it
    SlotRating pairs, flush, straight;
    int oddCard = 0;
    int ranks = 0, tiebreak = 0;
};

RememberedRating remembered[60][10];

// Sorts the row of combination f by rank and rates it for slot s, as
// rateHand does.
void sortAndRateCombination(AnalisBasic& pairs, AnalisWithFlash& flush, AnalisWithStrait& straight, Card* row,
                            int f, int s)
{
    RememberedRating& kept = remembered[f][s];
    const std::uint64_t set = fiveCardSet(row);
    if (set != 0 && kept.cards == set && kept.street == street && kept.gameKind == gameKind) {
        kept.pairs.give(pairs, s);
        if (kept.parts & kFlushRated) {
            for (int i = 0; i < 5; ++i) row[i] = kept.row[i];
            kept.flush.give(flush, s);
            if (kept.parts & kOddCardSet) flush.oddCard[s] = kept.oddCard;
        } else {
            sortByRank(row, 5);   // two pairs or better: equal ranks stay in the order the sort gives them
        }
        if (kept.parts & kStraightRated) kept.straight.give(straight, s);
        handRanks[s] = kept.ranks;
        handTiebreak[s] = kept.tiebreak;
        return;
    }
    kept.parts = rateFiveCards(pairs, flush, straight, row, s, set);
    kept.cards = set;
    kept.street = street;
    kept.gameKind = gameKind;
    for (int i = 0; i < 5; ++i) kept.row[i] = row[i];
    kept.pairs.take(pairs, s);
    kept.flush.take(flush, s);
    kept.straight.take(straight, s);
    kept.oddCard = flush.oddCard[s];
    kept.ranks = handRanks[s];
    kept.tiebreak = handTiebreak[s];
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
            action[s] = kActionFold;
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

                sortAndRateCombination(pairs, flush, straight, row, f, s);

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
