// The money display's rules of play: the short-stack all-in and the pot
// catching up with the bets.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

#include <vector>

namespace {

class MoneyDisplay : public ::testing::Test {
protected:
    void SetUp() override { table::drawingTable(); }
};

// A short stack is a seat with less than a big blind behind (heads-up: not
// more than one), or the human with nothing behind.
struct ShortStackCase {
    const char* name;
    int players;       // seats 0..players-2 and the human
    int seat;
    int stack;
    int bet;
    bool putAllIn;
};

class ShortStack : public ::testing::TestWithParam<ShortStackCase> {
protected:
    void SetUp() override { table::drawingTable(); }
};

TEST_P(ShortStack, PutsTheSeatAllInOrDrawsItsChips)
{
    const ShortStackCase& c = GetParam();
    for (int s = 0; s < c.players - 1; ++s) table::seat(s, 1000, 40);
    table::seat(9, 1000, 40);
    table::seat(c.seat, c.stack, c.bet);

    game.drawTableMoney(0);

    if (c.putAllIn) {
        EXPECT_EQ(game.bet[c.seat], c.stack);
        EXPECT_EQ(game.allInRecord[c.seat].street, 1);
        EXPECT_EQ(game.outOfBetting[c.seat], 1);
        EXPECT_EQ(game.allInCount, 1);
    } else {
        EXPECT_EQ(game.bet[c.seat], c.bet);
        EXPECT_EQ(game.allInRecord[c.seat].street, 0);
        EXPECT_EQ(game.allInCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStack,
    ::testing::Values(ShortStackCase{"ThirtyBehindBigBlindForty", 4, 1, 70, 40, true},
                      ShortStackCase{"BigBlindBehindHeadsUp", 2, 0, 80, 40, true},
                      ShortStackCase{"BigBlindBehindThreeHanded", 3, 0, 80, 40, false},
                      ShortStackCase{"MoreThanBigBlindBehind", 4, 1, 90, 40, false},
                      ShortStackCase{"HumanWithFiveBehind", 4, 9, 45, 40, false},
                      ShortStackCase{"HumanWithNothingBehind", 4, 9, 40, 40, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyDisplay, OnlyTheFirstShortStackWithChipsGoesAllInInAHand)
{
    table::seat(0, 1000, 40);
    table::seat(1, 70, 40);
    table::seat(2, 70, 40);
    table::seat(9, 1000, 40);

    game.drawTableMoney(0);
    game.drawTableMoney(0);

    EXPECT_EQ(game.bet[1], 70);
    EXPECT_EQ(game.allInRecord[1].street, 1);
    EXPECT_EQ(game.bet[2], 40) << "a second short stack keeps its chips behind";
    EXPECT_EQ(game.allInRecord[2].street, 0);
    EXPECT_EQ(game.allInCount, 1) << "an all-in seat is not counted again at the next redraw";
}

// A seat with nothing behind can no longer act, so it is all-in even when
// another seat has already gone all-in in this hand.
TEST_F(MoneyDisplay, SeatWithNothingBehindGoesAllInAfterAnotherAllIn)
{
    table::seat(0, 1000, 200);
    table::seat(1, 200, 200);
    table::seat(9, 1000, 200);
    game.allInCount = 1;
    game.allInRecord[3].street = 1;  // someone went all-in earlier in the hand

    game.drawTableMoney(0);

    EXPECT_EQ(game.allInRecord[1].street, 1);
    EXPECT_EQ(game.outOfBetting[1], 1);
    EXPECT_EQ(game.allInCount, 2);
}

TEST_F(MoneyDisplay, NobodyIsPutAllInDuringTheSettlement)
{
    table::seat(0, 1000, 40);
    table::seat(1, 40, 40);
    table::seat(9, 1000, 40);
    game.handOver = 1;

    game.drawTableMoney(0);

    EXPECT_EQ(game.allInRecord[1].street, 0);
    EXPECT_EQ(game.allInCount, 0);
}

TEST_F(MoneyDisplay, PotFollowsTheBetsAndNeverShrinks)
{
    table::seat(0, 1000, 120);
    table::seat(1, 1000, 40);
    table::seat(9, 1000, 120);
    game.drawTableMoney(0);
    EXPECT_EQ(game.pot, 280);

    game.pot = 500;  // a pot already larger than the bets stays
    game.drawTableMoney(0);
    EXPECT_EQ(game.pot, 500);
}

TEST_F(MoneyDisplay, AfterTheSettlementThePotIsTheSumOfTheLastBets)
{
    table::seat(0, 1000);
    table::seat(1, 1000);
    table::seat(9, 1000);
    game.lastBet[0] = 300;
    game.lastBet[1] = 300;
    game.lastBet[9] = 100;
    game.handState = 5;
    game.pot = 650;

    game.drawTableMoney(0);

    EXPECT_EQ(game.pot, 700);
}

TEST_F(MoneyDisplay, EmptySeatsCountNeitherForThePotNorTheShortStack)
{
    table::seat(0, 1000, 100);
    table::seat(9, 1000, 100);
    game.bet[5] = 900;  // left over on an empty seat
    game.stack[5] = 0;

    game.drawTableMoney(0);

    EXPECT_EQ(game.pot, 200);
    EXPECT_EQ(game.allInRecord[5].street, 0);
}

TEST_F(MoneyDisplay, HumansLastChipsAreDrawnTwentyNinePixelsIntoHisBox)
{
    table::seat(0, 1000, 40);
    table::seat(9, 45, 40);
    screen_log::clearLog();
    game.drawTableMoney(0);
    std::vector<screen_log::Drawn> digits;
    for (const screen_log::Drawn& d : screen_log::pictures("digits.bmp"))
        if (d.y == 517) digits.push_back(d);
    // Seat 0's 960 and the human's 5, bottom row of a wide screen.
    ASSERT_EQ(digits.size(), 4u);
    EXPECT_EQ(digits[3].x, 10 + 2 * 185 + 110 + 29);
    EXPECT_EQ(digits[3].source.left, 5 * 6);
}

TEST_F(MoneyDisplay, PlayerCountColumnOffersTheSmallerTables)
{
    for (int s : {0, 1, 2, 9}) table::seat(s, 1000, 40);
    screen_log::clearLog();
    game.drawTableMoney(0);
    const auto boxes = screen_log::pictures("enim.bmp");
    ASSERT_EQ(boxes.size(), 2u);  // counts 3 and 2
    EXPECT_EQ(boxes[0].y, 35 * 7 + 90);
    EXPECT_EQ(boxes[1].y, 35 * 8 + 90);
    const auto marker = screen_log::pictures("nm_pl.bmp");
    ASSERT_FALSE(marker.empty());
    EXPECT_EQ(marker[0].y, 270 - 40);
}

TEST_F(MoneyDisplay, HeadsUpHasNoPlayerCountColumn)
{
    table::seat(0, 1000, 40);
    table::seat(9, 1000, 40);
    screen_log::clearLog();
    game.drawTableMoney(0);
    EXPECT_TRUE(screen_log::pictures("enim.bmp").empty());
    EXPECT_TRUE(screen_log::pictures("nm_pl.bmp").empty());
}

TEST_F(MoneyDisplay, AmountToCallIsShownOnlyWhileTheHumanOwesChips)
{
    table::seat(0, 1000, 160);
    table::seat(9, 1000, 40);
    screen_log::clearLog();
    game.drawTableMoney(0);
    EXPECT_EQ(screen_log::pictures("amoun.bmp").size(), 1u);
    std::vector<int> cells;
    for (const screen_log::Drawn& d : screen_log::pictures("big_dig_.bmp"))
        if (d.y == 308) cells.push_back(d.source.left / 10);
    EXPECT_EQ(cells, (std::vector<int>{1, 2, 0}));

    game.bet[9] = 160;
    screen_log::clearLog();
    game.drawTableMoney(0);
    EXPECT_TRUE(screen_log::pictures("amoun.bmp").empty());
    EXPECT_FALSE(screen_log::pictures("fon.bmp").empty()) << "the call box is erased";
}

// The settlement clears the bets and keeps the last ones, so the level to
// match still stands above the human's bet of 0: nothing is owed once the
// hand is over, and the call box is erased.
TEST_F(MoneyDisplay, NoAmountToCallOnceTheHandIsOver)
{
    table::seat(0, 1000);
    table::seat(9, 1000);
    game.lastBet[0] = 160;
    game.lastBet[9] = 120;
    game.handState = 5;
    screen_log::clearLog();
    game.drawTableMoney(0);
    EXPECT_TRUE(screen_log::pictures("amoun.bmp").empty());
    for (const screen_log::Drawn& d : screen_log::pictures("big_dig_.bmp")) EXPECT_NE(d.y, 308);
    EXPECT_FALSE(screen_log::pictures("fon.bmp").empty()) << "the call box is erased";
}

}  // namespace

namespace {

// The push of a short stack as a raise. Seat 1 holds `stack` with `bet` in
// and the action code given; seats 0 and 2 and the human have matched the
// level of 200 and acted. Big blind 40.
struct PushCase {
    const char* name;
    int structure;
    int raiseCap;
    int stack, bet, actionCode, raisesInStreet, toAct;
    bool pushed;
    bool othersAskedAgain;
};

class ShortStackPush : public ::testing::TestWithParam<PushCase> {
protected:
    void SetUp() override { table::drawingTable(); }
};

// Fault: a short stack's push lifted the level after the others had acted,
// and nobody was asked again: the human's next click, a computer's call on
// the next street or the settlement's levelling paid the difference without
// a decision. Fault: the push made an all-in past the Limit size, the Pot
// Limit maximum or the raise cap. A push above the level now reopens the
// betting for everyone still in it, and one that would break the structure
// or the cap waits until the seat acts again.
TEST_P(ShortStackPush, RaisesOnlyWhereTheSeatMayRaiseAndReopensTheBetting)
{
    const PushCase& c = GetParam();
    game.structure = c.structure;
    game.raiseCap = c.raiseCap;
    street = 3;
    game.handState = 4;
    for (int s : {0, 2, 9}) table::seat(s, 4000, 200, kActionCall);
    table::seat(1, c.stack, c.bet, c.actionCode);
    game.raisesInStreet[1] = c.raisesInStreet;
    game.toAct[1] = c.toAct;

    game.drawTableMoney(0);

    EXPECT_EQ(game.bet[1], c.pushed ? c.stack : c.bet);
    EXPECT_EQ(game.allInRecord[1].street != 0, c.pushed);
    EXPECT_EQ(game.raisesInStreet[1], c.raisesInStreet + (c.othersAskedAgain ? 1 : 0)) << "a new raise is counted";
    for (int s : {0, 2, 9}) {
        EXPECT_EQ(game.toAct[s], c.othersAskedAgain ? 1 : 0) << "seat " << s;
        EXPECT_EQ(game.raisesFaced[s], c.othersAskedAgain ? 1 : 0) << "seat " << s;
        EXPECT_EQ(game.bet[s], 200) << "seat " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortStackPush,
    ::testing::Values(
        // A caller with 30 behind puts them in: a raise the others answer.
        PushCase{"CallerLiftsTheLevelUnderNoLimit", kNoLimit, 999, 230, 200, kActionCall, 0, 0, true, true},
        PushCase{"CallerLiftsTheLevelUnderLimit", kLimit, 4, 230, 200, kActionCall, 0, 0, true, true},
        PushCase{"CallerLiftsTheLevelUnderPotLimit", kPotLimit, 4, 230, 200, kActionCall, 0, 0, true, true},
        // All-in for no more than the level: nobody has anything to answer.
        PushCase{"ShortCallerMatchesNoMore", kNoLimit, 999, 190, 160, kActionCall, 0, 0, true, false},
        // The seat's own raise made the level: under Limit and Pot Limit the
        // rest on top would break the size, under No Limit it is the same raise.
        PushCase{"OwnLimitRaiseKeepsTheRest", kLimit, 4, 220, 200, kActionRaise, 1, 0, false, false},
        PushCase{"OwnPotLimitRaiseKeepsTheRest", kPotLimit, 4, 220, 200, kActionRaise, 1, 0, false, false},
        PushCase{"OwnNoLimitRaiseTakesTheRest", kNoLimit, 999, 220, 200, kActionRaise, 1, 0, true, false},
        // The raise cap has stopped the seat: it keeps its chips behind.
        PushCase{"OwnCapOfTwoReached", kNoLimit, 2, 230, 200, kActionCall, 2, 0, false, false},
        // Still to act: it decides first.
        PushCase{"SeatStillToAct", kNoLimit, 999, 230, 200, kActionCall, 0, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
