#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/hand_end.h"
#include "support/table_builder.h"

namespace {

// What the human's click does before a street end: nobody left to act, and
// the computer loop's request answered.
void everybodyActed()
{
    for (int& t : game.toAct) t = 0;
    for (int& asked : game.humanAskedInStreet) asked = 0;
}

// Three players, pre-flop betting done: everybody in for the big blind.
class StreetFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::reset();
        seedRandomWith(5);
        table::dealCards();
        table::seat(2, 1000, 20);
        table::seat(5, 1500, 20);
        table::seat(9, 1000, 20);
        game.pot = 60;
        game.handState = 1;
        game.humanActionCount = 1;
        street = 0;
        game.firstSeat = 2;
        std::strcpy(game.seatAmountText[5], "20");
        game.raisesInStreet[5] = 1;
    }
};

}  // namespace

TEST_F(StreetFlow, NobodyLeftToActOpensTheFlop)
{
    game.endPreflop();
    EXPECT_EQ(street, 1);
    EXPECT_EQ(game.handState, 4);
    EXPECT_EQ(game.streetStartLevel, 20);
    EXPECT_EQ(game.computersInStreet, 2);
    // The computer seats have acted up to the human, whose street is fresh.
    EXPECT_EQ(game.toAct[9], 1);
    EXPECT_EQ(game.action[9], kActionNone);
    EXPECT_EQ(game.raisesInStreet[9], 0);
    EXPECT_EQ(game.toAct[3], 0);
    EXPECT_EQ(game.handOver, 0);
}

TEST_F(StreetFlow, PreflopWaitsWhileSomeoneMustAct)
{
    game.toAct[5] = 1;
    game.endPreflop();
    EXPECT_EQ(street, 0);
    EXPECT_EQ(game.handState, 1);
}

TEST_F(StreetFlow, StreetsFollowEachOtherToTheSettlement)
{
    struct Step {
        int streetBefore, streetAfter, handOver;
    };
    constexpr Step kSteps[] = {{1, 2, 0}, {2, 3, 0}, {3, 3, 1}};
    game.endPreflop();
    game.humanActionCount = 2;
    for (const Step& step : kSteps) {
        ASSERT_EQ(street, step.streetBefore);
        everybodyActed();
        game.endStreet();
        EXPECT_EQ(street, step.streetAfter);
        EXPECT_EQ(game.handOver, step.handOver) << "after street " << step.streetBefore;
    }
    EXPECT_EQ(game.handState, 5);
    EXPECT_EQ(table::stackSum(), 3500);
}

TEST_F(StreetFlow, FlopWaitsForTheHumansSecondAction)
{
    game.endPreflop();
    everybodyActed();
    game.endStreet();
    EXPECT_EQ(street, 1);
    game.humanActionCount = 2;
    game.endStreet();
    EXPECT_EQ(street, 2);
}

TEST_F(StreetFlow, NextCardWaitsWhileTheHumanWasAskedToAct)
{
    game.endPreflop();
    game.humanActionCount = 2;
    game.humanAskedInStreet[1] = 1;
    game.endStreet();
    EXPECT_EQ(street, 1);
}

TEST_F(StreetFlow, AllInHeadsUpBeforeTheRiverSettlesAtOnce)
{
    table::reset();
    table::dealCards();
    table::allIn(4, 300, 300, 2);
    table::seat(9, 2000, 300);
    street = 1;
    game.handState = 4;
    game.humanActionCount = 3;
    game.endStreet();
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(table::stackSum(), 2300);
}

TEST_F(StreetFlow, PreflopWithOneSeatLeftSettles)
{
    table::folded(5, 1500, 20);
    table::folded(9, 1000, 10);
    game.endPreflop();
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(game.stack[2], 1000 + 30);
}

// Fault: with everybody else folded or all-in, a human who owed less than a
// big blind was not asked: the betting closed and the settlement levelled
// his bet up to the all-in. Whatever he owes, he calls or folds first.
TEST_F(StreetFlow, HumanOwingLessThanABigBlindIsAskedBeforeTheBettingCloses)
{
    table::allIn(2, 30, 30, 1);  // ten chips above the human's big blind
    table::folded(5, 1500, 20);
    game.toAct[9] = 1;
    game.endPreflop();
    EXPECT_EQ(game.handOver, 0);
    EXPECT_EQ(game.toAct[9], 1);
    EXPECT_EQ(game.bet[9], 20);
    EXPECT_EQ(street, 0);
}

TEST_F(StreetFlow, SettledHandIgnoresFurtherStreetEnds)
{
    game.handOver = 1;
    street = 2;
    game.endStreet();
    EXPECT_EQ(street, 2);
}

TEST_F(StreetFlow, TurnAndRiverPlayTheStreetSound)
{
    soundOn = 1;
    game.endPreflop();
    game.humanActionCount = 2;
    table::clearFeedback();
    everybodyActed();
    game.endStreet();
    EXPECT_EQ(street, 2);
    const auto& log = table::feedback();
    EXPECT_EQ(std::count(log.begin(), log.end(), "st2.wav:1"), 1);
}

// A dealt hand ends only in its settlement: when the human is done with the
// river, a closed river is settled and paid, one with a seat still to act
// goes on, and a settled hand shows its end.
TEST_F(StreetFlow, TheRiverEndsForTheHumanOnlyThroughTheSettlement)
{
    struct Case {
        const char* name;
        bool settledBefore;
        int seatToAct;  // -1: nobody
        bool over;
    };
    const Case cases[] = {
        {"betting closed", false, -1, true},
        {"seat 5 still to act", false, 5, false},
        {"already settled", true, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        table::onStreet(3, "2c 7d Ks 9h 3s");
        table::putsIn(2, 120, kActionCall);
        table::putsIn(5, 120, kActionBet);
        table::putsIn(9, 120, kActionCall);
        game.pot = 360;
        game.handState = 4;
        everybodyActed();
        if (c.seatToAct >= 0) game.toAct[c.seatToAct] = 1;
        const int chips = table::stackSum();
        if (c.settledBefore) game.settleHand();
        const int settledStacks[3] = {game.stack[2], game.stack[5], game.stack[9]};
        endRiverForHuman(game);
        EXPECT_EQ(game.handState == 5, c.over);
        EXPECT_EQ(game.handOver == 1, c.over) << "over means settled";
        EXPECT_EQ(table::stackSum(), chips);
        if (c.over) {
            for (int b : game.bet) EXPECT_EQ(b, 0) << "the pot is paid out";
            if (c.settledBefore) {
                EXPECT_EQ(game.stack[2], settledStacks[0]) << "paid once";
                EXPECT_EQ(game.stack[5], settledStacks[1]);
                EXPECT_EQ(game.stack[9], settledStacks[2]);
            }
        }
    }
}
