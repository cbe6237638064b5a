#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "engine/globals.h"
#include "engine/rating/five_card_rating.h"
#include "support/card_text.h"

namespace {

// The three analysers of one combination, with every slot filled by a
// previous rating's leftovers.
struct Analysers {
    AnalisBasic pairs;
    AnalisWithFlash flush;
    AnalisWithStrait straight;
};

// Puts the same leftovers of an earlier rating into one slot of both.
void scribble(Analysers& a, Analysers& b, int slot, std::minstd_rand& rng)
{
    AnalisBasic* x[3] = {&a.pairs, &a.flush, &a.straight};
    AnalisBasic* y[3] = {&b.pairs, &b.flush, &b.straight};
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 5; ++j) x[k]->mark[slot][j] = y[k]->mark[slot][j] = static_cast<int>(rng() % 2);
        x[k]->kind[slot] = y[k]->kind[slot] = static_cast<int>(rng() % 10);
        x[k]->value[slot] = y[k]->value[slot] = static_cast<int>(rng() % 2000);
    }
    a.flush.oddCard[slot] = b.flush.oddCard[slot] = static_cast<int>(rng() % 53) - 1;
}

// Everything a rating can leave behind in one slot.
struct Left {
    int row[5];
    int parts;
    int marks[3][5];
    int kinds[3], values[3];
    int oddCard, ranks, tiebreak;
    bool operator==(const Left&) const = default;
};

Left leftBy(const Analysers& a, const Card* row, int slot, int parts)
{
    Left l{};
    for (int i = 0; i < 5; ++i) l.row[i] = cardCode(row[i]);
    l.parts = parts;
    const AnalisBasic* x[3] = {&a.pairs, &a.flush, &a.straight};
    for (int k = 0; k < 3; ++k) {
        std::copy(x[k]->mark[slot], x[k]->mark[slot] + 5, l.marks[k]);
        l.kinds[k] = x[k]->kind[slot];
        l.values[k] = x[k]->value[slot];
    }
    l.oddCard = a.flush.oddCard[slot];
    l.ranks = handRanks[slot];
    l.tiebreak = handTiebreak[slot];
    return l;
}

// Rates one row both ways from the same leftovers: the plain sequence (sort
// by rank, then rateHand) and rateFiveCards. Returns "" or what differs.
std::string text(const Left& l)
{
    std::string t = "parts " + std::to_string(l.parts);
    for (int k = 0; k < 3; ++k) {
        t += k == 0 ? " | pairs " : k == 1 ? " | flush " : " | straight ";
        for (const int m : l.marks[k]) t += std::to_string(m);
        t += " kind " + std::to_string(l.kinds[k]) + " value " + std::to_string(l.values[k]);
    }
    return t + " | odd " + std::to_string(l.oddCard) + " ranks " + std::to_string(l.ranks) + " tiebreak " +
           std::to_string(l.tiebreak);
}

std::string compareRatings(Analysers& plain, Analysers& fast, const Card* given, int slot, std::minstd_rand& rng)
{
    scribble(plain, fast, slot, rng);
    handRanks[slot] = handTiebreak[slot] = -7;

    Card plainRow[5], fastRow[5];
    std::copy(given, given + 5, plainRow);
    std::copy(given, given + 5, fastRow);
    sortByRank(plainRow, 5);
    const int plainParts = rateHand(plain.pairs, plain.flush, plain.straight, plainRow, slot, 5);
    const Left expected = leftBy(plain, plainRow, slot, plainParts);

    handRanks[slot] = handTiebreak[slot] = -7;
    const int fastParts =
        rateFiveCards(fast.pairs, fast.flush, fast.straight, fastRow, slot, fiveCardSet(given));
    const Left got = leftBy(fast, fastRow, slot, fastParts);
    if (got == expected) return "";
    return "street " + std::to_string(street) + " slot " + std::to_string(slot) + " cards " + cardsText(given, 5) +
           "\n  plain: row " + cardsText(plainRow, 5) + " " + text(expected) + "\n  fast:  row " +
           cardsText(fastRow, 5) + " " + text(got);
}

// Every set of five cards of the pack, each in a shuffled order and on one of
// the three streets after the flop comes (turning with the sets), leaves
// exactly what the plain rating sequence leaves: the row in the same order
// (equal ranks included), every analyser slot, the odd card and the
// tie-break numbers.
TEST(FiveCardRating, EverySetOfFiveLeavesWhatThePlainSequenceLeaves)
{
    const unsigned seed = 2512;
    std::minstd_rand rng(seed);
    int sets = 0;
    int failures = 0;
    auto plain = std::make_unique<Analysers>();
    auto fast = std::make_unique<Analysers>();
    int c[5];
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                        Card row[5];
                        for (int i = 0; i < 5; ++i) row[i] = cardFromCode(c[i]);
                        for (int i = 4; i > 0; --i) std::swap(row[i], row[rng() % (i + 1)]);
                        street = 1 + sets % 3;
                        gameKind = 1 + sets / 3 % 2;
                        ++sets;
                        const std::string diff = compareRatings(*plain, *fast, row, static_cast<int>(rng() % 10), rng);
                        if (diff.empty()) continue;
                        ADD_FAILURE() << "seed " << seed << ": " << diff;
                        if (++failures == 20) return;
                    }
    EXPECT_EQ(sets, 2598960);
}

}  // namespace
