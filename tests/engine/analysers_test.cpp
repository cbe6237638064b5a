/*
 * Rates short rows of cards written as text and checks the numbers that the pair, straight and
 * flush analysers leave for them. One helper sets the street and game kind, sorts the row as each
 * analyser needs it, runs the three in turn and copies out their results. The later tests call the
 * analysers directly, or through the combined rating call that runs them in sequence. Street, game
 * kind, hand ranks and tie-breaks are globals shared by the tests, so each test sets the street
 * and game before it rates anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/globals.h"
#include "engine/rating/analysers.h"
#include "support/card_text.h"

namespace {

// The two results tell how far a hand got: 2 for a made straight or flush, 1 for a draw of four
// cards, 0 for neither. The marks follow the row in rank order, highest card first.
struct Rated {
    int pairsKind, pairsValue, ranks, tiebreak;
    int straightKind, straightValue, straightResult;
    int flushKind, flushValue, flushResult;
    int straightMarks[5];
};

// Rates a row with each analyser on its own, in the order each one reads.
Rated rateEach(const std::string& text, int streetNow, int kind = 1)
{
    // Both globals must be set before the analysers run: the same cards rate differently by
    // street, as a flush draw worth 512 on street 1 is worth 0 on street 3.
    street = streetNow;
    gameKind = kind;
    std::vector<Card> row = cardsFromText(text);
    const int n = static_cast<int>(row.size());
    AnalisBasic pairs;
    AnalisWithStrait straight;
    AnalisWithFlash flush;
    Rated r{};
    sortByRank(row.data(), n);
    pairs.analysePairs(row.data(), 3, n);
    r.pairsKind = pairs.kind[3];
    r.pairsValue = pairs.value[3];
    // Copied before the straight analysis, because a made straight writes its own five ranks over
    // handRanks.
    r.ranks = handRanks[3];
    r.tiebreak = handTiebreak[3];
    r.straightResult = straight.analyseStraight(row.data(), 3, n);
    r.straightKind = straight.kind[3];
    r.straightValue = straight.value[3];
    for (int j = 0; j < 5; ++j) r.straightMarks[j] = straight.mark[3][j];
    // The flush analyser reads the row in card code order, so this sort has to wait until the pair
    // and straight analysers have used the rank order.
    sortByCode(row.data(), n);
    r.flushResult = flush.analyseFlush(row.data(), 3, n);
    r.flushKind = flush.kind[3];
    r.flushValue = flush.value[3];
    return r;
}

struct PairsCase {
    const char* cards;
    // Ranks and tiebreak pack two decimal digits per card, with 2 as 00 and ace as 12. King, 8, 8,
    // 5, 2 gives 06 06 11 03 00, or 606110300: the pair first, then the side cards downwards. Five
    // cards stay below 1212121212, which fits a 32-bit int.
    int value, ranks, tiebreak, kind;
};

class PairsExamples : public testing::TestWithParam<PairsCase> {};

TEST_P(PairsExamples, ValueAndTieBreakNumbers)
{
    const PairsCase& c = GetParam();
    const Rated r = rateEach(c.cards, 3);
    EXPECT_EQ(r.pairsValue, c.value);
    EXPECT_EQ(r.pairsKind, c.kind);
    EXPECT_EQ(r.ranks, c.ranks);
    EXPECT_EQ(r.tiebreak, c.tiebreak);
}

// The last two digits of the value are the leading rank, but the hundreds can change within a
// family: a pair of twos is 200, eights 306, jacks 609. Kind does not follow strength either,
// since three of a kind is 2 and two pairs is 4. Ranks of 0 can mean no pair or a pair of twos,
// whose digits are all zero.
INSTANTIATE_TEST_SUITE_P(Analysers, PairsExamples, testing::Values(
    PairsCase{"Kh 8s 8d 5c 2h", 306, 606, 606110300, 1},
    PairsCase{"Kh Ks Kd 5c 5h", 1611, 1111110303, 1111110303, 5},
    PairsCase{"9h 7s 2d 2c 5h", 200, 0, 70503, 1},
    PairsCase{"Qh Qs 9d 9c 3h", 910, 10100707, 1010070701, 4},
    PairsCase{"Qh Qs 3d 3c 3h", 1501, 1010010101, 1010010101, 5},
    PairsCase{"9h 9s 9d 9c 3h", 1707, 7070707, 707070701, 3},
    PairsCase{"Qh 9s 9d 9c 3h", 1107, 70707, 707071001, 2},
    PairsCase{"Ah 9s 7d 4c 3h", 112, 0, 1207050201, 0},
    PairsCase{"Jh 9s 7d 4c 3h", 9, 0, 907050201, 0},
    PairsCase{"Jh Js 7d 4c 3h", 609, 909, 909050201, 1}));

TEST(Analysers, FiveAbsentCardsRateZeroInEveryFamily)
{
    for (int streetNow : {1, 3}) {
        const Rated r = rateEach("-- -- -- -- --", streetNow);
        EXPECT_EQ(r.pairsValue, 0);
        EXPECT_EQ(r.straightValue, 0);
        EXPECT_EQ(r.flushValue, 0);
        EXPECT_EQ(r.straightResult, 0);
    }
}

TEST(Analysers, WheelStraightAndStraightFlushes)
{
    // The ace counts low here, so the top rank is the five: 1300 + 3.
    const Rated wheel = rateEach("Ah 5s 4d 3c 2h", 3);
    EXPECT_EQ(wheel.straightKind, 7);
    EXPECT_EQ(wheel.straightValue, 1303);
    EXPECT_EQ(wheel.straightResult, 2);
    for (int m : wheel.straightMarks) EXPECT_EQ(m, 1);
    EXPECT_EQ(handRanks[3], 1203020100);  // the made straight's five ranks

    // This call rates into the same slot 3, so the check of handRanks above must come before it.
    const Rated steelWheel = rateEach("Ah 5h 4h 3h 2h", 3);
    const Rated sixHigh = rateEach("6h 5h 4h 3h 2h", 3);
    EXPECT_EQ(steelWheel.flushValue, 1803);
    EXPECT_EQ(sixHigh.flushValue, 1804);
    EXPECT_LT(steelWheel.flushValue, sixHigh.flushValue);
    EXPECT_EQ(steelWheel.flushResult, 2);

    for (const char* royal : {"As Ks Qs Js Ts", "Ac Kc Qc Jc Tc", "Ad Kd Qd Jd Td", "Ah Kh Qh Jh Th"})
        EXPECT_EQ(rateEach(royal, 3).flushValue, 1812) << royal;

    EXPECT_EQ(rateEach("Kh Qh 9h 5h 3h", 3).flushValue, 1411);
    EXPECT_EQ(rateEach("Kh Qs Jd Tc 9h", 3).straightValue, 1311);
}

struct PreflopCase {
    const char* cards;
    int pairsValue, straightKind, straightValue, flushKind, flushValue;
};

class TexasPreflop : public testing::TestWithParam<PreflopCase> {};

TEST_P(TexasPreflop, HoleCardsRateByFamily)
{
    const PreflopCase& c = GetParam();
    const Rated r = rateEach(c.cards, 0);
    EXPECT_EQ(r.pairsValue, c.pairsValue);
    EXPECT_EQ(r.straightKind, c.straightKind);
    EXPECT_EQ(r.straightValue, c.straightValue);
    EXPECT_EQ(r.flushKind, c.flushKind);
    EXPECT_EQ(r.flushValue, c.flushValue);
    // Two cards can earn a draw value before the flop, yet the result stays 0.
    EXPECT_EQ(r.straightResult, 0);
    EXPECT_EQ(r.flushResult, 0);
}

// A straight draw is 400 plus the top rank it counts: ace and five give 403 with the ace low, ace
// and king 412. Seven and two are five ranks apart, too far for one straight, and give 0.
INSTANTIATE_TEST_SUITE_P(Analysers, TexasPreflop, testing::Values(
    PreflopCase{"As 5d", 112, 6, 403, 0, 0},
    PreflopCase{"As Kd", 112, 6, 412, 0, 0},
    PreflopCase{"Qs Jd", 110, 6, 410, 0, 0},
    PreflopCase{"7s 2d", 5, 0, 0, 0, 0},
    PreflopCase{"7h 6h", 5, 6, 405, 8, 505},
    PreflopCase{"8c 8d", 306, 0, 0, 0, 0}));

TEST(Analysers, DrawsKeepTheirKindButNoValueOnTheRiver)
{
    // With no card to come a draw is worth nothing, but its kind and its result of 1 remain.
    const Rated flushRiver = rateEach("Ah Kh 9h 5h 3s", 3);
    EXPECT_EQ(flushRiver.flushKind, 8);
    EXPECT_EQ(flushRiver.flushValue, 0);
    EXPECT_EQ(flushRiver.flushResult, 1);
    EXPECT_EQ(rateEach("Ah Kh 9h 5h 3s", 1).flushValue, 512);

    const Rated flop = rateEach("9s 8d 7c 6h 2s", 1);
    EXPECT_EQ(flop.straightKind, 6);
    EXPECT_EQ(flop.straightValue, 407);
    EXPECT_EQ(flop.straightResult, 1);
    const int marks[5] = {1, 1, 1, 1, 0};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(flop.straightMarks[j], marks[j]);

    const Rated river = rateEach("9s 8d 7c 6h 2s", 3);
    EXPECT_EQ(river.straightKind, 6);
    EXPECT_EQ(river.straightValue, 0);
}

TEST(Analysers, FlushDrawRemembersTheOddCard)
{
    street = 1;
    gameKind = 1;
    std::vector<Card> row = cardsFromText("Ah Kh 9h 5h 3s");
    sortByCode(row.data(), 5);
    AnalisWithFlash flush;
    EXPECT_EQ(flush.analyseFlush(row.data(), 0, 5), 1);
    EXPECT_EQ(flush.oddCard[0], cardCode(cardFromText("3s")));
    // After a rank sort the four hearts are marked again, the spade not.
    std::vector<Card> byRank = cardsFromText("Ah Kh 9h 5h 3s");
    // Marks go by position in the row passed in. In rank order the 3s comes last, so the marks
    // read 1, 1, 1, 1, 0.
    sortByRank(byRank.data(), 5);
    flush.markFlushCards(byRank.data(), 0, 5);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(flush.mark[0][j], cardText(byRank[j]) == "3s" ? 0 : 1) << j;
}

TEST(Analysers, OmahaPreflopDraws)
{
    // Two suited groups, and three consecutive ranks of four.
    const Rated r = rateEach("Kh 9h 8s 7s", 0, 2);
    // The king leads the better suited pair, so its rank 11 counts and not the 6 of the eight of
    // spades.
    EXPECT_EQ(r.flushKind, 8);
    EXPECT_EQ(r.flushValue, 500 + 11);
    EXPECT_EQ(r.straightKind, 6);
    EXPECT_EQ(r.straightValue, 400 + 7);
}

TEST(Analysers, ConstructionClearsAndFlushOddCardsStartAtMinusOne)
{
    AnalisWithFlash flush;
    for (int s = 0; s < 10; ++s) {
        // An odd card of 0 could be taken for a real card, as 0 is a card code in the picture
        // list.
        EXPECT_EQ(flush.oddCard[s], -1);
        EXPECT_EQ(flush.kind[s], 0);
        EXPECT_EQ(flush.value[s], 0);
    }
}

// The count comes from the caller, whatever the drawing word holds.
TEST(Analysers, CountIsExplicitNotTakenFromSpriteFrame)
{
    street = 3;
    gameKind = 1;
    std::vector<Card> row = cardsFromText("Kh Ks 9d 9c 3h");
    AnalisBasic pairs;
    // The first three cards must give 611 and all five 911 at each frame, even when the frame
    // equals neither count.
    for (int frame : {1, 5, 7, 21}) {
        spriteFrame = frame;
        pairs.analysePairs(row.data(), 0, 3);  // K K 9: one pair of kings
        EXPECT_EQ(pairs.value[0], 611) << frame;
        pairs.analysePairs(row.data(), 0, 5);
        EXPECT_EQ(pairs.value[0], 911) << frame;
    }
    // The frame is a global that outlives this test, so it is not left at 21.
    spriteFrame = 1;
}

TEST(RatingSequence, MadeStraightOrFlushLeavesItsFiveRanks)
{
    gameKind = 1;
    street = 3;
    AnalisBasic pairs;
    AnalisWithStrait straight;
    AnalisWithFlash flush;
    std::vector<Card> row = cardsFromText("Ts 9h 8d 7c 6h");
    rateHand(pairs, flush, straight, row.data(), 2, 5);
    EXPECT_EQ(straight.value[2], 1308);
    EXPECT_EQ(handRanks[2], 807060504);
    EXPECT_EQ(handTiebreak[2], 807060504);

    row = cardsFromText("Qd 9d 7d 4d 2d");
    // Slot 2 still holds the straight's numbers from the hand before; the flush must replace the
    // tie-break with 10 07 05 02 00.
    rateHand(pairs, flush, straight, row.data(), 2, 5);
    EXPECT_EQ(flush.value[2], 1410);
    EXPECT_EQ(handTiebreak[2], 1007050200);
    // The row ends in rank order.
    for (int j = 1; j < 5; ++j) EXPECT_GE(row[j - 1].rank, row[j].rank);

    // Two pairs: the flush and straight analyses do not run.
    straight.value[2] = 77;
    row = cardsFromText("Qd Qs 7d 7c 2d");
    rateHand(pairs, flush, straight, row.data(), 2, 5);
    EXPECT_EQ(pairs.value[2], 910);
    // A leftover 77 tells a skipped analysis from one that ran and found nothing, which a 0 could
    // not.
    EXPECT_EQ(straight.value[2], 77);
}

}  // namespace
