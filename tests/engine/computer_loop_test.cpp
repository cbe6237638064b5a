#include <gtest/gtest.h>

#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "support/table_builder.h"

namespace {

// The human has folded and eight computer seats are out: the last one is
// given a call without deciding anything, and the human's flag is cleared.
TEST(ComputerLoop, LastComputerStandingIsNotAsked)
{
    table::computerTable(10);
    for (int s = 0; s < 8; ++s) table::folded(s, 1000, 0);
    table::folded(9, 1000, 20);
    game.toAct[8] = 1;
    game.toAct[9] = 1;
    game.bet[8] = 20;
    game.computerBettingLoop(100);
    EXPECT_EQ(game.action[8], kActionCall);
    EXPECT_EQ(game.toAct[9], 0);
    EXPECT_EQ(game.bet[8], 20);
    EXPECT_EQ(game.lastComputerAction, kActionNone);
}

// Mode 0 leaves the flow waiting for the human; a mode 1 call before he has
// acted (his handlers clear the flow mode first) does nothing at all.
TEST(ComputerLoop, ModeOneRightAfterModeZeroDoesNothing)
{
    table::computerTable(4);
    game.flowMode = 1;
    game.computerBettingLoop(1);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(game.toAct[s], 1) << "seat " << s;
        EXPECT_EQ(game.action[s], kActionNone) << "seat " << s;
    }
    game.flowMode = 0;
    game.computerBettingLoop(1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.toAct[s], 0) << "seat " << s;
}

TEST(ComputerLoop, ModesZeroAndThreeAskTheHuman)
{
    for (int mode : {0, 3}) {
        table::computerTable(4);
        game.computerBettingLoop(mode);
        EXPECT_EQ(game.flowMode, 1) << "mode " << mode;
        EXPECT_EQ(game.humanAskedInStreet[0], 1) << "mode " << mode;
    }
}

// Modes 0 and 3 serve the seats from the loop seat on; the others wait.
TEST(ComputerLoop, ResumingPassServesFromTheLoopSeat)
{
    table::computerTable(6);
    game.loopSeat = 3;
    game.computerBettingLoop(3);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.toAct[s], 1) << "seat " << s;
    for (int s = 3; s < 5; ++s) EXPECT_EQ(game.toAct[s], 0) << "seat " << s;
}

// Mode 100 with the human still in the betting and two big blinds behind
// runs as mode 3: one pass, the human is asked, the call returns.
TEST(ComputerLoop, ModeHundredWithTheHumanInRunsAsModeThree)
{
    table::computerTable(4);
    game.stack[9] = 100;
    game.bet[9] = 60;
    game.computerBettingLoop(100);
    EXPECT_EQ(game.flowMode, 1);
    EXPECT_EQ(game.humanAskedInStreet[0], 1);
    EXPECT_EQ(game.toAct[9], 1);
}

// A must-act flag that no pass serves ends the call instead of spinning:
// the human in the betting with just a big blind behind under mode 100, or
// a folded human left marked to act.
TEST(ComputerLoop, EndsWhenOnlyUnservedSeatsMustAct)
{
    table::computerTable(4);
    game.stack[9] = 60;
    game.bet[9] = 40;  // bet + big blind = stack: mode 100 stays
    game.computerBettingLoop(100);
    EXPECT_EQ(game.toAct[9], 1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.toAct[s], 0) << "seat " << s;

    table::computerTable(4);
    table::folded(9, 1000, 0);
    game.toAct[9] = 1;
    game.computerBettingLoop(100);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(game.toAct[s], 0) << "seat " << s;
}

// A seat that has matched the highest bet with nobody else able to act is
// passed over: its flag is cleared and it does not act.
TEST(ComputerLoop, SeatWithNothingToDecideIsPassedOver)
{
    table::computerTable(3);
    table::allIn(1, 200, 200);
    table::folded(9, 1000, 20);
    game.bet[0] = 200;
    game.toAct[0] = 1;
    game.computerBettingLoop(100);
    EXPECT_EQ(game.toAct[0], 0);
    EXPECT_EQ(game.action[0], kActionNone);
    EXPECT_EQ(game.bet[0], 200);
}

// A computer seat left with nothing behind leaves the betting even when an
// all-in happened earlier in the hand.
TEST(ComputerLoop, SeatWithNothingBehindIsMarkedAllInAfterEarlierAllIn)
{
    table::computerTable(4);
    street = 1;
    table::allIn(2, 300, 300);
    game.allInCount = 1;
    game.allInHappened = 1;
    game.stack[0] = 300;
    game.bet[0] = 300;  // put in its last chip this turn
    game.bet[1] = 300;
    game.bet[9] = 300;
    game.lastComputerAction = kActionCall;
    opponents::afterAction(game, 0);
    EXPECT_EQ(game.outOfBetting[0], 1);
    EXPECT_EQ(game.allInRecord[0].street, 2);
    EXPECT_EQ(game.toAct[0], 0);
    EXPECT_EQ(game.allInCount, 2);
    EXPECT_EQ(game.lastComputerAction, kActionFold);

    // A seat with chips behind is left alone.
    game.stack[1] = 400;
    game.lastComputerAction = kActionCall;
    opponents::afterAction(game, 1);
    EXPECT_EQ(game.outOfBetting[1], 0);
    EXPECT_EQ(game.allInRecord[1].street, 0);
    EXPECT_EQ(game.allInCount, 2);
}

// Above four big blinds the computers work with half the maximum raise,
// rounded down to tens; Limit keeps it whole.
TEST(ComputerLoop, RaiseRoom)
{
    struct Case {
        int structure, humanStack, mr;
    } cases[] = {{kNoLimit, 1795, 560}, {kNoLimit, 325, 150}, {kLimit, 1795, 40}};
    for (const Case& c : cases) {
        table::computerTable(3, 5000);
        game.structure = c.structure;
        game.bigBlind = 40;
        game.raiseCap = 4;
        game.stack[9] = c.humanStack;
        const opponents::LoopFrame frame = opponents::fixLoopFrame(game);
        EXPECT_EQ(frame.mr, c.mr) << "structure " << c.structure << " human " << c.humanStack;
        EXPECT_EQ(frame.cap, 4);
    }
}

}  // namespace
