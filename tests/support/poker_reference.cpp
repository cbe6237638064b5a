/*
 * Scores a five-card hand from its rank counts and suits, and finds the best hand of a larger deal
 * by scoring every permitted choice of five and keeping the maximum. A score is the category
 * followed by five base-16 digits, so comparing two integers compares two hands, and the category
 * comes back with a shift. The game's own hand values map to the same categories, which lets a
 * test compare the two.
 */
#include "support/poker_reference.h"

#include <algorithm>

namespace reference {

// Ranks index a 13-entry array, so each card must be a real one with rank 0 to 12, where 12 is the
// ace.
std::int64_t scoreFive(const Card* cards)
{
    int count[13] = {};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++count[cards[i].rank];
        if (cards[i].suit != cards[0].suit) flush = false;
    }
    // Ranks ordered by how often they occur, then by rank: the order in which
    // they decide between two hands of one category.
    int order[5];
    int n = 0;
    for (int times = 4; times >= 1; --times)
        for (int r = 12; r >= 0; --r)
            if (count[r] == times)
                for (int k = 0; k < times; ++k) order[n++] = r;

    int distinct = 0;
    for (int c : count) distinct += c > 0;
    int straightTop = -1;
    // With five different ranks in falling order, a spread of 4 means they are consecutive.
    if (distinct == 5) {
        if (order[0] - order[4] == 4) straightTop = order[0];
        else if (order[0] == 12 && order[1] == 3) straightTop = 3;  // five-high: the ace plays low
    }

    // Tested from the strongest category down, because weaker tests also match stronger hands: a
    // full house passes the trips test too. order[3] is the first card after a triple, order[2]
    // the first after a pair.
    int category;
    if (straightTop >= 0 && flush) category = kStraightFlush;
    else if (count[order[0]] == 4) category = kQuads;
    else if (count[order[0]] == 3 && count[order[3]] == 2) category = kFullHouse;
    else if (flush) category = kFlush;
    else if (straightTop >= 0) category = kStraight;
    else if (count[order[0]] == 3) category = kTrips;
    else if (count[order[0]] == 2 && count[order[2]] == 2) category = kTwoPairs;
    else if (count[order[0]] == 2) category = kPair;
    else category = kHighCard;

    std::int64_t score = category;
    // Only the top card decides between straights, so four zero digits pad the score to the common
    // width. A five-high straight gives 4 * 16 + 3 = 67, then 67 * 65536.
    if (category == kStraight || category == kStraightFlush) {
        score = score * 16 + straightTop;
        for (int i = 1; i < 5; ++i) score *= 16;
        return score;
    }
    for (int i = 0; i < 5; ++i) score = score * 16 + order[i];
    return score;
}

// Five digits of four bits lie below the category, hence 20.
int categoryOf(std::int64_t score) { return static_cast<int>(score >> 20); }

std::int64_t bestTexas(const Card* hole, const Card* board)
{
    Card seven[7] = {hole[0], hole[1], board[0], board[1], board[2], board[3], board[4]};
    std::int64_t best = -1;
    // Leave out two of the seven cards, every way.
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b) {
            Card five[5];
            int n = 0;
            for (int i = 0; i < 7; ++i)
                if (i != a && i != b) five[n++] = seven[i];
            best = std::max(best, scoreFive(five));
        }
    return best;
}

std::int64_t bestOmaha(const Card* hole, const Card* board)
{
    std::int64_t best = -1;
    // Six pairs of hole cards times ten board triples make 60 hands.
    for (int h0 = 0; h0 < 4; ++h0)
        for (int h1 = h0 + 1; h1 < 4; ++h1)
            for (int b0 = 0; b0 < 5; ++b0)
                for (int b1 = b0 + 1; b1 < 5; ++b1)
                    for (int b2 = b1 + 1; b2 < 5; ++b2) {
                        const Card five[5] = {hole[h0], hole[h1], board[b0], board[b1], board[b2]};
                        best = std::max(best, scoreFive(five));
                    }
    return best;
}

int categoryOfGameValue(int value)
{
    if (value < 200) return kHighCard;
    if (value < 700) return kPair;
    if (value < 1000) return kTwoPairs;
    if (value < 1300) return kTrips;
    if (value < 1400) return kStraight;
    if (value < 1500) return kFlush;
    if (value < 1700) return kFullHouse;
    if (value < 1800) return kQuads;
    return kStraightFlush;
}

}  // namespace reference
