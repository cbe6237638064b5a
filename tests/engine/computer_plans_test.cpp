#include <gtest/gtest.h>

#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "support/table_builder.h"

using opponents::LoopFrame;
using opponents::SeatTurn;

namespace {

// A PLAY seat 0 on the given street with the values given and a raise room
// of 380 (bet unit 20 in No Limit).
struct PlanTable {
    LoopFrame frame;
    SeatTurn turn;

    PlanTable(int onStreet, int pairs, int straight = 0, int flush = 0)
    {
        table::computerTable();
        street = onStreet;
        table::rates(0, pairs, straight, flush);
        frame.mr = 380;
        turn = table::turnFor(0);
        turn.unit = (frame.mr - game.bigBlind) / 18;
        turn.thr = 699;
        turn.caution = 3;
    }
};

// The first draw of planBets is the random override; a seed whose override
// does not fire leaves the tier's plan standing.
unsigned seedWithoutOverride(unsigned from)
{
    for (unsigned seed = from;; ++seed) {
        seedRandomWith(seed);
        if (random(10) >= 7) return seed;
    }
}

TEST(ComputerPlans, LimitFixesTheLatePlanAtTwoBigBlinds)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        PlanTable t(2, 1105);
        game.structure = kLimit;
        t.turn.unit = game.bigBlind / 18;
        game.plannedBetLate[0] = 20;
        t.turn.entryPlan = 20;
        seedRandomWith(seed);
        opponents::planBets(game, t.frame, t.turn);
        EXPECT_EQ(game.plannedBetLate[0], 20 + 2 * game.bigBlind) << "seed " << seed;
    }
}

TEST(ComputerPlans, SeatThatCannotCoverTheLevelPlansNothingLate)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        PlanTable t(3, 1612);
        game.stack[1] = 3000;
        game.bet[1] = 1200;
        seedRandomWith(seed);
        opponents::planBets(game, t.frame, t.turn);
        EXPECT_EQ(game.plannedBetLate[0], 0) << "seed " << seed;
    }
}

// Below a tenth of the initial stake a plan above the big blind is cut to
// one big blind over the entry plan.
TEST(ComputerPlans, ShortStackPlansOneBigBlind)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        PlanTable t(1, 1105);
        game.stack[0] = 90;
        seedRandomWith(seed);
        opponents::planBets(game, t.frame, t.turn);
        EXPECT_EQ(game.plannedBetEarly[0], game.bigBlind) << "seed " << seed;
    }
}

// The weakest early tier sets the plan outright: two units for a pair of
// sixes in Texas, nothing for ace high once the others' plans reach a
// twenty-fifth of the initial stake.
TEST(ComputerPlans, WeakestEarlyTier)
{
    struct Case {
        int pairs;
        int expected;
    } cases[] = {{204, 40}, {112, 0}};
    for (const Case& c : cases) {
        PlanTable t(1, c.pairs);
        game.plannedBetEarly[0] = 300;
        t.turn.entryPlan = 0;
        t.turn.othersPlans = game.initialStake / 25;
        const unsigned seed = seedWithoutOverride(1);
        seedRandomWith(seed);
        opponents::planBets(game, t.frame, t.turn);
        EXPECT_EQ(game.plannedBetEarly[0], c.expected) << "pairs " << c.pairs;
    }
}

TEST(ComputerPlans, MadeStraightOnTheFlopAddsFifteenUnits)
{
    PlanTable t(1, 112, 1308);
    game.initialStake = 4000;
    game.stack[0] = 4000;
    t.turn.othersPlans = 0;
    const unsigned seed = seedWithoutOverride(1);
    seedRandomWith(seed);
    opponents::planBets(game, t.frame, t.turn);
    // 15 units, then the flop trim (70 or 80 per cent) to five or three.
    const int pE = game.plannedBetEarly[0];
    EXPECT_TRUE(pE == 300 || pE == 100 || pE == 60) << pE;
}

// Pre-flop, nobody in yet, aggression 3: with B 305 the seat enters when
// random(5) + 3 > 5; with B 250 it never does (it would need a > 7).
TEST(ComputerPlans, PreflopEntryTest)
{
    struct Case {
        int pairs;
        bool sometimes;
    } cases[] = {{305, true}, {250, false}};
    for (const Case& c : cases) {
        int entered = 0, kept = 0;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            PlanTable t(0, c.pairs);
            game.seatProfiles[0].aggression = 3;
            game.enteredPot = 0;
            seedRandomWith(seed);
            random(10);  // the override
            random(10);  // the trim
            const int a = random(5) + 3;
            seedRandomWith(seed);
            opponents::planBets(game, t.frame, t.turn);
            const bool expectEnter = c.pairs > 300 && a > 5;
            EXPECT_EQ(t.turn.lastDraw, expectEnter ? 50 : 0) << "seed " << seed;
            if (expectEnter) ++entered;
            else {
                ++kept;
                EXPECT_EQ(game.plannedBetEarly[0], 0) << "seed " << seed;
            }
        }
        EXPECT_GT(kept, 0);
        if (c.sometimes) EXPECT_GT(entered, 0);
        else EXPECT_EQ(entered, 0);
    }
}

TEST(ComputerPlans, NegativeEntryCountEntersLikeNoEntries)
{
    int entered = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        int outcome[2];
        for (int k = 0; k < 2; ++k) {
            PlanTable t(0, 305);
            game.seatProfiles[0].aggression = 3;
            game.enteredPot = k == 0 ? 0 : -1;
            seedRandomWith(seed);
            opponents::planBets(game, t.frame, t.turn);
            outcome[k] = t.turn.lastDraw;
        }
        EXPECT_EQ(outcome[1], outcome[0]) << "seed " << seed;
        if (outcome[0] == 50) ++entered;
    }
    EXPECT_GT(entered, 0);  // the seeds reach the case where the count matters
}

TEST(ComputerPlans, OpenerContinuesOnTheTurn)
{
    int continued = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        PlanTable t(2, 5);
        game.openerState[0] = 1;
        t.turn.caution = 0;
        t.turn.thr = 1000;  // the tiers give nothing
        seedRandomWith(seed);
        opponents::planBets(game, t.frame, t.turn);
        const int pL = game.plannedBetLate[0];
        if (pL == 0) continue;
        // Either the random override (E + k units) or the continuation bet
        // (E + 2 (d + 1) units); both whole multiples of the unit here.
        EXPECT_EQ(pL % 20, 0) << "seed " << seed;
        ++continued;
    }
    EXPECT_GT(continued, 0);
}

}  // namespace
