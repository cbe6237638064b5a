#include <gtest/gtest.h>

#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "support/table_builder.h"

using opponents::LoopFrame;
using opponents::SeatTurn;

namespace {

constexpr int kSpades = 0, kClubs = 1, kHearts = 3;

struct FourFlushCase {
    const char* name;
    Card first, second;
    bool keeps;
};

class FourFlushRule : public ::testing::TestWithParam<FourFlushCase> {};

// Turn, four hearts on the board: a seat without a nine or better of hearts
// in the hole loses its straight and flush values and two thirds of its pairs.
TEST_P(FourFlushRule, NeedsANineOrBetterOfTheSuit)
{
    const FourFlushCase& c = GetParam();
    table::computerTable();
    street = 2;
    game.boardSuitCode = 3403;  // hearts: four by the turn
    table::holds(0, {c.first, c.second});
    table::rates(0, 611, 1309, 1411);
    LoopFrame frame;
    SeatTurn turn = table::turnFor(0);
    opponents::rateOwnStrength(game, frame, turn);
    if (c.keeps) {
        EXPECT_EQ(game.handBasic.value[0], 611);
        EXPECT_EQ(game.handStrait.value[0], 1309);
        EXPECT_EQ(game.handFlash.value[0], 1411);
    } else {
        EXPECT_EQ(game.handBasic.value[0], 611 / 3);
        EXPECT_EQ(game.handStrait.value[0], 0);
        EXPECT_EQ(game.handFlash.value[0], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FourFlushRule,
                         ::testing::Values(FourFlushCase{"EightOfHearts", {kClubs, 11}, {kHearts, 6}, false},
                                           FourFlushCase{"NineOfHearts", {kClubs, 11}, {kHearts, 7}, true},
                                           FourFlushCase{"NoHeart", {kSpades, 12}, {kClubs, 12}, false},
                                           FourFlushCase{"AceOfHeartsFirst", {kHearts, 12}, {kClubs, 3}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerStrength, FourFlushRuleNeedsTheTurnOrRiver)
{
    table::computerTable();
    street = 1;
    game.boardSuitCode = 4403;
    table::holds(0, {{kClubs, 11}, {kClubs, 6}});
    table::rates(0, 611, 0, 1411);
    LoopFrame frame;
    SeatTurn turn = table::turnFor(0);
    opponents::rateOwnStrength(game, frame, turn);
    EXPECT_EQ(game.handFlash.value[0], 1411);
}

// The relative strength counts the players still in (the human included
// unless he folded): +P when one opponent is weaker on all three values.
TEST(ComputerStrength, RelativeStrengthSignsThePlayerCount)
{
    table::computerTable(4);  // seats 0, 1, 2 and the human
    for (int s : {0, 1, 2, 9}) table::rates(s, 612);
    LoopFrame frame;
    frame.outComputers = 6;
    table::rates(0, 305);
    SeatTurn turn = table::turnFor(0);
    opponents::rateOwnStrength(game, frame, turn);
    EXPECT_EQ(turn.rel, -4);

    table::rates(2, 204);
    opponents::rateOwnStrength(game, frame, turn);
    EXPECT_EQ(turn.rel, 4);

    // A folded human no longer counts.
    table::folded(9, 1000, 0);
    table::rates(2, 612);
    opponents::rateOwnStrength(game, frame, turn);
    EXPECT_EQ(turn.rel, -3);
}

// Only seats still in the betting count as weaker: an all-in seat, out of
// the betting, is never the target.
TEST(ComputerStrength, AllInOpponentIsNotAWeakerOpponent)
{
    table::computerTable(3);  // seats 0, 1 and the human
    table::rates(9, 612);
    table::rates(1, 204);
    table::rates(0, 305);
    LoopFrame frame;
    frame.outComputers = 7;
    SeatTurn turn = table::turnFor(0);
    opponents::rateOwnStrength(game, frame, turn);
    EXPECT_GT(turn.rel, 0);
    table::allIn(1, 100, 100);
    game.bet[0] = 60;
    opponents::rateOwnStrength(game, frame, turn);
    EXPECT_LT(turn.rel, 0);
}

TEST(ComputerStrength, FacingAndOthersPlans)
{
    table::computerTable(4);
    street = 2;
    game.plannedBetLate[1] = 120;
    game.plannedBetLate[9] = 30;
    game.plannedBetEarly[2] = 500;  // the other half: not read on the turn
    SeatTurn turn = table::turnFor(0);
    opponents::readFacing(game, turn);
    EXPECT_EQ(turn.facing, 0);
    EXPECT_EQ(turn.othersPlans, 0);
    EXPECT_EQ(turn.othersToAct, 3);

    game.action[1] = kActionBet;
    opponents::readFacing(game, turn);
    EXPECT_EQ(turn.facing, 1);
    EXPECT_EQ(turn.othersPlans, 150);
}

TEST(ComputerStrength, SeatThatMatchedTheBetWithNobodyLeftNeedNotAct)
{
    table::computerTable(3);
    table::allIn(1, 300, 300);
    table::folded(9, 1000, 20);
    game.bet[0] = 300;
    SeatTurn turn = table::turnFor(0);
    opponents::readFacing(game, turn);
    EXPECT_EQ(turn.othersToAct, 0);
    EXPECT_TRUE(opponents::needNotAct(game, turn));
    game.bet[0] = 200;
    EXPECT_FALSE(opponents::needNotAct(game, turn));
}

// Board paired with sevens (305), the seat holds queens up (910): the
// discount takes two fifths of the board's value off.
TEST(ComputerStrength, PairedBoardDiscount)
{
    table::computerTable();
    street = 1;
    game.boardValue[0] = 305;
    table::holds(0, {{kSpades, 10}, {kClubs, 10}});
    table::rates(0, 910);
    seedRandomWith(5);
    LoopFrame frame;
    frame.mr = 380;
    SeatTurn turn = table::turnFor(0);
    opponents::finishStrength(game, frame, turn);
    EXPECT_EQ(game.handBasic.value[0], 788);
}

// A made flush plays above any threshold, unless every other seat still in
// is all-in: then the threshold is 1000 and the made-hand rule is off.
TEST(ComputerStrength, MadeFlushPlaysUnlessNobodyCanBetBack)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        table::computerTable(3);
        street = 1;
        game.boardValue[0] = 10;
        table::holds(0, {{kHearts, 12}, {kHearts, 3}});
        table::rates(0, 112, 0, 1412);
        LoopFrame frame;
        frame.mr = 380;
        seedRandomWith(seed);
        SeatTurn turn = table::turnFor(0);
        opponents::finishStrength(game, frame, turn);
        EXPECT_TRUE(turn.play) << "seed " << seed;

        table::allIn(1, 500, 500);
        table::allIn(9, 400, 400);
        seedRandomWith(seed);
        opponents::finishStrength(game, frame, turn);
        EXPECT_EQ(turn.thr, 1000) << "seed " << seed;
        EXPECT_FALSE(turn.play) << "seed " << seed;
    }
}

// The bet unit is the raise room less a big blind over 18 (a big blind over
// 18 in Limit), scaled up for a stack below the average.
TEST(ComputerStrength, BetUnit)
{
    struct Case {
        int structure, mr, stack, average;
        double unit;
    } cases[] = {
        {kNoLimit, 380, 1000, 1000, 20.0},
        {kPotLimit, 200, 1000, 1000, 10.0},
        {kLimit, 40, 1000, 1000, 1.0},
        {kNoLimit, 380, 500, 1000, 40.0},
    };
    for (const Case& c : cases) {
        table::computerTable(3, c.stack);
        game.averageStack = c.average;
        game.structure = c.structure;
        street = 1;
        table::rates(0, 5);
        LoopFrame frame;
        frame.mr = c.mr;
        seedRandomWith(3);
        SeatTurn turn = table::turnFor(0);
        opponents::finishStrength(game, frame, turn);
        EXPECT_DOUBLE_EQ(turn.unit, c.unit) << "structure " << c.structure << " stack " << c.stack;
    }
}

TEST(ComputerStrength, LabelPositionsAndSeatPositions)
{
    struct Case {
        int seat, x, y;
    } labels[] = {{0, 199, 398}, {1, 14, 398}, {2, 14, 134}, {6, 754, 134}, {7, 754, 398}, {8, 569, 398}};
    for (const Case& c : labels) {
        int x = 0, y = 0;
        opponents::labelPosition(c.seat, x, y);
        EXPECT_EQ(x, c.x) << "seat " << c.seat;
        EXPECT_EQ(y, c.y) << "seat " << c.seat;
    }
    table::computerTable();
    game.firstSeat = 7;
    EXPECT_EQ(opponents::seatPosition(game, 7), 0);
    EXPECT_EQ(opponents::seatPosition(game, 8), 1);
    EXPECT_EQ(opponents::seatPosition(game, 0), 2);
    game.firstSeat = 9;  // the human in the small blind counts as seat 0
    EXPECT_EQ(opponents::seatPosition(game, 0), 0);
    EXPECT_EQ(opponents::seatPosition(game, 3), 3);
}

}  // namespace
