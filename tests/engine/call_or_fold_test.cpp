/*
 * Runs the two routines that make a computer seat call, fold or go all-in, one deciding by hand
 * value and one by chance. A test builds a table, changes the one thing it studies, calls a
 * routine and reads the outcome from the seat's bet, action and to-act flag. Decisions draw random
 * numbers, so a test that predicts or compares them reseeds the generator immediately before the
 * call. A shared check then confirms that the seat acted legally.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/table_builder.h"

namespace {

using ActionTest = void (Game::*)(int, int, int, int);

// Three players pre-flop: the human has raised to 200, seat 1 folded, seat 0
// holds a pair of aces and has 10 chips in.
class CallOrFold : public ::testing::Test {
protected:
    void SetUp() override { build(1); }

    // Rebuilds the whole table, so loops can call it again to discard the bets, all-ins and flags
    // left by the previous decision.
    void build(unsigned seed)
    {
        table::setUp(3, 20, kNoLimit, 1000, seed);
        game.raiseCap = 3;
        table::putsIn(9, 200, kActionRaise);
        game.plannedBetEarly[9] = 200;
        table::putsIn(0, 10, kActionBet);
        table::folds(1);
        table::holds(0, "Ac Ad");
        table::rates(0, 312);
        table::rates(9, 0);
        game.seatProfiles[0].looseness = 10;
    }

    // Holds after any decision by a seat that was to act: it is no longer to act, and its bet has
    // not shrunk or passed its stack. The stack includes the chips already bet, so it is the upper
    // limit for the bet.
    void expectActed(int oldBet)
    {
        EXPECT_EQ(game.toAct[0], 0);
        EXPECT_GE(game.bet[0], oldBet);
        EXPECT_LE(game.bet[0], game.stack[0]);
        const int a = game.action[0];
        EXPECT_TRUE(a == 0 || a == 5 || a == 20) << "action " << a;
        // A call has to land exactly on the level. A seat that goes all-in for less is recorded as
        // a fold, not as a call, so it does not break this rule.
        if (a == 5) {
            EXPECT_EQ(game.bet[0], game.betLevel(0));
        }
    }
};

TEST_F(CallOrFold, StrongHandCallsByValue)
{
    game.computerCallOrFoldByValue(0, 398, 199, 0);
    EXPECT_EQ(game.action[0], kActionCall);
    EXPECT_EQ(game.bet[0], 200);
    EXPECT_EQ(game.lastComputerAction, kActionCall);
    EXPECT_EQ(game.enteredPot, 0) << "the small blind had already put chips in";
    expectActed(10);

    build(1);
    // The same 10 chips are in, but with no action recorded and openerState at 1 the call now
    // counts as entering the pot, and openerState is cleared.
    game.action[0] = kActionNone;
    game.openerState[0] = 1;
    game.computerCallOrFoldByValue(0, 398, 199, 0);
    EXPECT_EQ(game.enteredPot, 1);
    EXPECT_EQ(game.openerState[0], 0);
}

TEST_F(CallOrFold, ShortStackRaisesAllInWhileTheCapAllows)
{
    // Both routines must treat a short stack alike. The table is rebuilt for the second one
    // because the first leaves the seat all-in.
    for (ActionTest test : {&Game::computerCallOrFoldByValue, &Game::computerCallOrFoldByChance}) {
        build(1);
        game.stack[0] = 230;  // a call would leave 30, below two big blinds
        (game.*test)(0, 398, 199, 0);
        // 230 - 200 = 30 is less than 2 x 20 = 40, so the seat puts in everything. That lifts the
        // level by 30, which makes it a raise.
        EXPECT_EQ(game.bet[0], 230);
        EXPECT_EQ(game.action[0], kActionRaise);
        EXPECT_EQ(game.lastComputerAction, kActionRaise);
        EXPECT_NE(game.allInRecord[0].street, 0);
        EXPECT_EQ(game.toAct[9], 1) << "the raise reopens the human";
        expectActed(10);
    }
}

TEST_F(CallOrFold, CapReachedShortStackOnlyCalls)
{
    game.stack[0] = 230;
    // Equal to the raiseCap set in build, so the all-in raise is barred and the seat keeps its
    // last 30 chips.
    game.raisesInStreet[0] = 3;
    game.computerCallOrFoldByValue(0, 398, 199, 0);
    EXPECT_EQ(game.bet[0], 200);
    EXPECT_EQ(game.action[0], kActionCall);
    expectActed(10);
}

TEST_F(CallOrFold, CallAtOrAboveTheStackIsAllIn)
{
    game.stack[0] = 180;
    game.computerCallOrFoldByValue(0, 398, 199, 0);
    EXPECT_EQ(game.bet[0], 180);
    // The seat has put in all its chips, yet the action shows as a fold because it takes no
    // further part in the betting.
    EXPECT_EQ(game.lastComputerAction, kActionFold);
    // The record holds the street plus one, so pre-flop gives 1 and 0 is left to mean no all-in.
    EXPECT_EQ(game.allInRecord[0].street, 1);
    EXPECT_EQ(game.allInCount, 1);
    EXPECT_EQ(game.outOfBetting[0], 1);
}

TEST_F(CallOrFold, NotToActDoesNothing)
{
    // With the flag cleared neither routine may touch the seat, so both can run in a row and the
    // 10 chips and the bet action from build must remain.
    game.toAct[0] = 0;
    game.computerCallOrFoldByValue(0, 398, 199, 0);
    game.computerCallOrFoldByChance(0, 398, 199, 0);
    EXPECT_EQ(game.bet[0], 10);
    EXPECT_EQ(game.action[0], kActionBet);
}

TEST_F(CallOrFold, ByValueWithLoosenessZeroCallsOnlyPastTheContinueTest)
{
    // Will is 0; best and danger are 0, so only the continue test (the second
    // draw, after the danger draw) can make the seat fold.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        build(seed);
        game.seatProfiles[0].looseness = 0;
        seedRandomWith(seed);
        // Replays the routine's own draws: the danger draw is thrown away and the next one is the
        // continue test. The number, order and bounds of these draws must match the engine, or the
        // prediction is about a different number.
        random(8);
        const int r = random(6);
        // Rewinds the generator so that the routine sees the same two draws. A continue draw of 0
        // folds, and 1 to 5 call.
        seedRandomWith(seed);
        game.computerCallOrFoldByValue(0, 398, 199, 0);
        EXPECT_EQ(game.action[0], r >= 1 ? 5 : 0) << "seed " << seed << " r " << r;
        expectActed(10);
    }
}

TEST_F(CallOrFold, ByChanceWithNothingCallsOnlyOnAZeroDraw)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        build(seed);
        table::holds(0, "Jc 5d");
        table::rates(0, 50);
        // Peeks at the routine's first draw, then the generator is rewound below. With a rating of
        // 50, just one value in a hundred leads to a call.
        const int c = [seed] {
            seedRandomWith(seed);
            return random(100);
        }();
        seedRandomWith(seed);
        game.computerCallOrFoldByChance(0, 398, 199, 0);
        EXPECT_EQ(game.action[0], c == 0 ? 5 : 0) << "seed " << seed << " c " << c;
        if (game.action[0] == kActionFold) {
            EXPECT_EQ(game.outOfBetting[0], 1);
            EXPECT_EQ(game.lastComputerAction, kActionFold);
        }
        expectActed(10);
    }
}

// Every outcome on many hand-built flop and river states: the seat has acted
// legally and the chips stay between its old bet and its stack.
TEST_F(CallOrFold, PostconditionsOverSeededStates)
{
    const char* boards[] = {"", "2c 7d Ks", "2c 7d Ks 9h", "2c 7d Ks 9h 3s"};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        seedRandomWith(seed * 7919u);
        const int st = random(4);
        // Relies on the three structure constants being consecutive, starting at kLimit.
        const int structure = kLimit + random(3);
        const int players = 3 + random(4);
        table::setUp(players, 20, structure, 1000, seed);
        game.raiseCap = random(2) == 0 ? 3 : 4;
        table::onStreet(st, boards[st]);
        if (st > 0) game.boardValue[st - 1] = random(2) == 0 ? 0 : 203;
        game.boardStraightCode = random(170000);
        table::holds(0, random(2) == 0 ? "Ac Ad" : "9c 4h");
        table::rates(0, random(1600), random(2) * random(1500), random(2) * random(1500));
        // Computer seats run from 0 to players - 2 and the human is seat 9, so this rates the
        // computer opponents and leaves seat 0 alone.
        for (int s = 1; s < players - 1; ++s) table::rates(s, random(1300));
        table::rates(9, random(1300), 0, 0);
        game.pairQuality[0] = random(3);
        game.seatProfiles[0].looseness = random(11);
        const int level = 40 + 10 * random(60);
        table::putsIn(9, level, kActionRaise);
        // At most level - 10, so the seat always owes something. At a level of 200 it has 0 to 190
        // in.
        const int own = 10 * random(level / 10);
        table::putsIn(0, own, random(2) == 0 ? -1 : 5);
        // In about a third of the states the stack is 10 short of the level, which makes a full
        // call impossible and forces the all-in or fold paths.
        game.stack[0] = random(3) == 0 ? level - 10 : level + 10 * random(80);
        if (game.stack[0] < own) game.stack[0] = own + 10;
        const bool byChance = random(2) == 1;
        seedRandomWith(seed);
        if (byChance) game.computerCallOrFoldByChance(0, 398, 199, 0);
        else game.computerCallOrFoldByValue(0, 398, 199, 0);
        // The helper's checks fail at the same place for all states, so the trace supplies the
        // seed and the routine needed to repeat one.
        SCOPED_TRACE("seed " + std::to_string(seed) + (byChance ? " by chance" : " by value"));
        expectActed(own);
        EXPECT_TRUE(game.lastComputerAction == kActionFold || game.lastComputerAction == kActionCall || game.lastComputerAction == kActionRaise)
            << game.lastComputerAction;
    }
}

// Fault: a looseness above 10 from a damaged file could make the danger
// divisor zero. Traits are held to 0..10, so it plays as looseness 10.
TEST_F(CallOrFold, OutOfRangeLoosenessPlaysAsTen)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // First index is the pass, looseness 10 and then 18; the second is the action and the bet.
        int outcome[2][2] = {};
        for (int i = 0; i < 2; ++i) {
            build(seed);
            table::onStreet(1, "2c 7d Ks");
            game.boardStraightCode = 160000;  // danger from the board
            table::rates(0, 230);
            table::rates(9, 900);  // a stronger opponent
            game.seatProfiles[0].looseness = i == 0 ? 10 : 18;
            // Both passes start from the same seed and so get the same draws, which leaves
            // looseness as the sole difference between them.
            seedRandomWith(seed);
            game.computerCallOrFoldByValue(0, 398, 199, 0);
            outcome[i][0] = game.action[0];
            outcome[i][1] = game.bet[0];
        }
        EXPECT_EQ(outcome[1][0], outcome[0][0]) << seed;
        EXPECT_EQ(outcome[1][1], outcome[0][1]) << seed;
    }
}

}  // namespace
