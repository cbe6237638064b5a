#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/bet_sizing.h"
#include "support/table_builder.h"

namespace {

struct BandCase {
    int amount;
    int banded;
};

TEST(BetBands, NoLimitAmountsOverTheLevel)
{
    const BandCase cases[] = {
        {1, 1},       {40, 40},     {69, 69},     {70, 100},      {125, 100},       {126, 150},
        {170, 150},   {171, 100},   {199, 100},   {250, 200},     {4999, 4900},     {5000, 5000},
        {5999, 5000}, {12345, 12000},
    };
    for (const BandCase& c : cases) EXPECT_EQ(bandBetAmount(c.amount), c.banded) << c.amount;
}

// Seat 0 acts, seat 1 and the human sit at the table.
class Sizing : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::setUp(3, 20, kNoLimit, 1000);
        for (int s : {0, 1, 9}) table::rates(s, 100);
    }

    // What every sizing leaves behind.
    void expectActed(int seat, int oldBet)
    {
        EXPECT_GE(game.bet[seat], oldBet);
        EXPECT_LE(game.bet[seat], game.stack[seat]);
        EXPECT_EQ(game.toAct[seat], 0);
        const int a = game.action[seat];
        EXPECT_TRUE(a == 0 || a == 5 || a == 10 || a == 20) << "action " << a;
        EXPECT_LE(game.betLevel(0), [] {
            int top = 0;
            for (int b : game.bet) top = b > top ? b : top;
            return top;
        }()) << "nobody may be asked to match chips never put in";
    }

    // A No Limit flop with the slider at 0: seats 0, 1 and the human each
    // hold this stack and have put the same chips in.
    void flopAllPutIn(int bigBlind, int chips, int putIn)
    {
        table::setUp(3, bigBlind, kNoLimit, chips);
        tacticPosition = 0;
        table::onStreet(1, "2c 7d Ks");
        for (int s : {0, 1, 9}) table::putsIn(s, putIn, kActionNone);
    }
};

TEST_F(Sizing, LimitOpeningIsOneBigBlindThenTwo)
{
    game.structure = kLimit;
    game.raiseCap = 4;
    const char* boards[] = {"", "2c 7d Ks", "2c 7d Ks 9h", "2c 7d Ks 9h 3s"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (int st = 0; st < 4; ++st) {
            table::setUp(3, 20, kLimit, 1000, seed);
            game.raiseCap = 4;
            table::onStreet(st, boards[st]);
            for (int s : {0, 1, 9}) {
                table::putsIn(s, 40, st == 0 ? 20 : -1);
                table::rates(s, 100 + 300 * (s == 0));
            }
            int& plan = st < 2 ? game.plannedBetEarly[0] : game.plannedBetLate[0];
            plan = 40 + 700 * static_cast<int>(seed);  // any plan: Limit sizes are fixed
            const int entry = plan;
            game.computerBet(0, 0, 0, 0, entry);
            const int size = st < 2 ? 20 : 40;
            EXPECT_EQ(game.bet[0], 40 + size) << "street " << st << " seed " << seed;
            EXPECT_EQ(game.lastRaiseAmount, size);
            EXPECT_STREQ(game.seatAmountText[0], st < 2 ? "20" : "40");
            EXPECT_EQ(game.action[0], kActionBet);
            EXPECT_EQ(game.lastComputerAction, kActionBet);
            EXPECT_EQ(game.raisesInStreet[0], 1);
            EXPECT_EQ(game.lastActorSeat, 0);
            EXPECT_EQ(game.toAct[1], 1);
            EXPECT_EQ(game.toAct[9], 1) << "the human must act again too";
            expectActed(0, 40);
        }
    }
}

TEST_F(Sizing, LimitRaiseIsExactAndReopensTheOthers)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        table::setUp(3, 20, kLimit, 1000, seed);
        game.raiseCap = 4;
        table::onStreet(2, "2c 7d Ks 9h");
        table::putsIn(0, 40, kActionCheck);
        table::putsIn(1, 80, kActionBet);
        table::putsIn(9, 80, kActionCall);
        game.toAct[9] = 0;
        game.plannedBetLate[0] = 300;
        game.computerRaise(0, 0, 0, 0, 0);
        EXPECT_EQ(game.bet[0], 80 + 40) << seed;
        EXPECT_EQ(game.action[0], kActionRaise);
        EXPECT_EQ(game.lastComputerAction, kActionRaise);
        EXPECT_EQ(game.raisesFaced[1], 1);
        EXPECT_EQ(game.raisesFaced[9], 1);
        EXPECT_EQ(game.toAct[9], 1);
        expectActed(0, 40);
    }
}

TEST_F(Sizing, NoLimitOpeningUsesTheBands)
{
    // Slider at 0 and an opener already marked: the plan goes through only
    // the rounding and the bands.
    struct Case {
        int plan;
        int amount;
    } cases[] = {
        {15, 50},     // rounded up to the smallest tidy amount
        {90, 100},    // 100
        {1000, 1100}, // the hundred-up rule, as the room allows
    };
    for (const Case& c : cases) {
        flopAllPutIn(20, 10000, 20);
        game.openerState[0] = 1;
        game.plannedBetEarly[0] = c.plan;
        game.computerBet(0, 0, 0, 0, 0);
        EXPECT_EQ(game.bet[0], 20 + c.amount) << c.plan;
        EXPECT_EQ(game.lastRaiseAmount, c.amount);
        expectActed(0, 20);
    }
}

TEST_F(Sizing, RichestStackRule)
{
    // Two live stacks of 4000 behind; the plan of 3750 goes to 4000.
    flopAllPutIn(100, 4100, 100);
    game.stack[9] = 10000;
    table::folds(9);
    game.openerState[0] = 1;
    game.plannedBetEarly[0] = 3750;
    game.computerBet(0, 0, 0, 0, 0);
    EXPECT_EQ(game.bet[0], 4100);
    EXPECT_EQ(game.lastRaiseAmount, 4000);
    EXPECT_EQ(game.allInRecord[0].street, 2) << "the bet put the seat all-in";
    EXPECT_EQ(game.lastComputerAction, kActionFold);
    expectActed(0, 100);
}

TEST_F(Sizing, BetLeavingLessThanTwoBigBlindsGoesAllIn)
{
    flopAllPutIn(20, 1000, 20);
    game.stack[0] = 140;
    game.openerState[0] = 1;
    game.plannedBetEarly[0] = 100;
    game.computerBet(0, 0, 0, 0, 0);
    EXPECT_EQ(game.bet[0], 140);
    EXPECT_EQ(game.action[0], kActionFold);
    EXPECT_EQ(game.lastComputerAction, kActionFold);
    EXPECT_EQ(game.allInPushInStreet, 1);
    EXPECT_EQ(game.seatEnteredPot[0], 1);
    expectActed(0, 20);
}

TEST_F(Sizing, ShortStackRaiseAlwaysEndsAllIn)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        table::setUp(3, 20, kNoLimit, 1000, seed);
        table::onStreet(0);
        table::putsIn(9, 200, kActionRaise);
        table::putsIn(1, 200, kActionCall);
        game.stack[0] = 230;
        game.plannedBetEarly[0] = 10;  // below the big blind: measured from 0
        game.computerRaise(0, 0, 0, 1, 10);
        EXPECT_EQ(game.bet[0], 230) << seed;
        EXPECT_NE(game.allInRecord[0].street, 0);
        EXPECT_EQ(game.allInCount, 1);
        EXPECT_EQ(game.lastComputerAction, kActionRaise);
        EXPECT_EQ(game.toAct[9], 1);
        expectActed(0, 0);
    }
}

// Fault: a seat with nothing behind used to be sized with a division by its
// remaining chips. It is all-in without any sizing.
TEST_F(Sizing, SeatWithNothingBehindIsAllInWithoutSizing)
{
    for (int raise = 0; raise < 2; ++raise) {
        table::setUp(3, 20, kNoLimit, 1000, 5);
        table::onStreet(1, "2c 7d Ks");
        table::putsIn(9, 300, kActionBet);
        table::putsIn(1, 300, kActionCall);
        table::putsIn(0, 300, kActionCall);
        game.stack[0] = 300;
        game.toAct[1] = 0;
        game.toAct[9] = 0;
        game.plannedBetEarly[0] = 600;
        seedRandomWith(5);
        const int firstDraw = random(1000);
        seedRandomWith(5);
        if (raise) game.computerRaise(0, 0, 0, 0, 300);
        else game.computerBet(0, 0, 0, 0, 300);
        EXPECT_EQ(random(1000), firstDraw) << "no chance is drawn for a seat that is not sized";
        EXPECT_EQ(game.action[0], kActionFold);
        EXPECT_EQ(game.bet[0], 300);
        EXPECT_EQ(game.raisesInStreet[0], 0);
        EXPECT_EQ(game.outOfBetting[0], 1);
        EXPECT_EQ(game.toAct[1], 0) << "nobody is reopened";
        EXPECT_EQ(game.toAct[9], 0);
        EXPECT_EQ(game.raisesFaced[1], 0);
        expectActed(0, 300);
    }
}

// Fault: with the shortest live stack 1..9 chips behind, a raise could put in
// 0 chips without going all-in. It is carried out as a call. (Under Limit the
// push bets the fixed size, so a Limit raise is never one of nothing.)
TEST_F(Sizing, RaiseOfNothingIsACall)
{
    for (int structure : {kPotLimit, kNoLimit}) {
        table::setUp(3, 20, structure, 1000, 3);
        game.raiseCap = 999;
        table::onStreet(1, "2c 7d Ks");
        table::putsIn(9, 820, kActionBet);
        table::putsIn(1, 820, kActionCall);
        game.stack[1] = 825;  // five chips behind
        table::putsIn(0, 800, kActionCall);
        game.toAct[1] = 0;
        game.toAct[9] = 0;
        game.lastActorSeat = 9;
        game.plannedBetEarly[0] = 900;
        game.computerRaise(0, 0, 0, 0, 0);
        EXPECT_EQ(game.bet[0], 820) << structure;
        EXPECT_EQ(game.action[0], kActionCall);
        EXPECT_EQ(game.lastComputerAction, kActionCall);
        EXPECT_EQ(game.raisesInStreet[0], 0);
        EXPECT_EQ(game.lastActorSeat, 9);
        EXPECT_EQ(game.toAct[9], 0) << "a call reopens nobody";
        EXPECT_EQ(game.raisesFaced[9], 0);
        expectActed(0, 800);
    }
}

// Fault: the same raise of nothing under Pot Limit, before the flop in a pot
// only the blinds opened: also the short-stack raise (which goes all-in only
// within the pot limit) is carried out as a call, and a call leaves the
// street's bet flag as it was.
TEST_F(Sizing, RaiseOfNothingBeforeTheFlopIsACall)
{
    struct Case {
        int structure, mode, stack;
    };
    const Case cases[] = {{kPotLimit, 0, 1000}, {kPotLimit, 1, 50}};
    for (const Case& c : cases) {
        table::setUp(3, 20, c.structure, 1000, 3);
        table::onStreet(0);
        table::putsIn(9, 20, kActionRaise);
        table::putsIn(1, 20, kActionCall);
        game.stack[1] = 25;  // five chips behind
        table::putsIn(0, 10, kActionBet);
        game.stack[0] = c.stack;
        game.toAct[1] = 0;
        game.toAct[9] = 0;
        game.lastActorSeat = 9;
        game.pot = table::totalBets();
        game.computerRaise(0, 0, 0, c.mode, 0);
        SCOPED_TRACE("structure " + std::to_string(c.structure) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(game.bet[0], 20);
        EXPECT_EQ(game.action[0], kActionCall);
        EXPECT_EQ(game.lastComputerAction, kActionCall);
        EXPECT_EQ(game.raisesInStreet[0], 0);
        EXPECT_EQ(game.lastActorSeat, 9);
        EXPECT_EQ(game.betMadeInStreet, 0) << "a call makes no bet";
        EXPECT_EQ(game.toAct[9], 0) << "a call reopens nobody";
        EXPECT_EQ(game.raisesFaced[9], 0);
        expectActed(0, 10);
    }
}

// Fault: the bands could lift a Pot Limit bet above the pot limit.
TEST_F(Sizing, PotLimitBetStaysWithinThePot)
{
    table::setUp(3, 20, kPotLimit, 1000);
    tacticPosition = 0;
    table::onStreet(0);
    table::putsIn(9, 40, kActionRaise);
    table::putsIn(1, 40, kActionRaise);
    table::putsIn(0, 20, kActionBet);
    game.pot = 100;
    game.streetStartLevel = 0;
    game.openerState[0] = 1;
    game.plannedBetEarly[0] = 150;
    // 100 bet and seat 0's call of 20: a pot of 120 after the call.
    const int max = game.maxRaise(0);
    ASSERT_EQ(max, 120);
    game.computerBet(0, 0, 0, 0, 20);  // 130 over the level would band to 150
    EXPECT_EQ(game.lastRaiseAmount, 120);
    EXPECT_EQ(game.bet[0], 40 + 120);
    expectActed(0, 0);
}

// Fault: the richest-stack rule could size a bet beyond the seat's chips and
// leave a last bet nobody put in.
TEST_F(Sizing, RichestStackRuleNeverExceedsTheSeatsChips)
{
    flopAllPutIn(100, 4000, 300);
    game.stack[1] = 4100;
    game.stack[9] = 10000;
    table::folds(9);
    game.openerState[0] = 1;
    game.plannedBetEarly[0] = 3600;
    game.computerBet(0, 0, 0, 0, 0);
    EXPECT_EQ(game.bet[0], 4000);
    EXPECT_EQ(game.lastBet[0], 4000);
    EXPECT_EQ(game.lastRaiseAmount, 3700);
    EXPECT_EQ(game.betLevel(0), 4000);
    expectActed(0, 300);
}

// Fault: under Limit a push could bet far more than the fixed size.
TEST_F(Sizing, LimitPushKeepsTheFixedSize)
{
    for (int raise = 0; raise < 2; ++raise) {
        table::setUp(3, 20, kLimit, 1000, 9);
        game.raiseCap = 999;
        table::onStreet(0);
        for (int s : {0, 1, 9}) table::putsIn(s, 800, kActionCall);
        game.plannedBetEarly[0] = 820;
        if (raise) game.computerRaise(0, 0, 0, 0, 800);
        else game.computerBet(0, 0, 0, 0, 800);
        EXPECT_EQ(game.bet[0], 820) << (raise ? "raise" : "bet");
        EXPECT_EQ(game.lastRaiseAmount, 20);
        EXPECT_EQ(game.allInPushInStreet, 1) << "the push's flags stay";
        EXPECT_EQ(game.seatEnteredPot[0], 1);
        expectActed(0, 800);
    }
}

// Fault: under Limit the push bet the smallest stack behind (a short human
// with 300 behind on the turn) instead of the fixed size of 400. The push
// keeps its flags but bets the fixed size; a seat that cannot cover it goes
// all-in.
TEST_F(Sizing, LimitPushOverAShortStackBetsTheFixedSize)
{
    struct Case {
        int bettorStack;
        int bet;  // the bettor's bet afterwards
        bool allIn;
    };
    const Case cases[] = {
        {5000, 4200, false},  // 1200 behind: exactly two big blinds more
        {4000, 4000, true},   // 200 behind: all of it
    };
    for (int raise = 0; raise < 2; ++raise) {
        for (const Case& c : cases) {
            table::setUp(3, 200, kLimit, 5000, 3);
            game.stack[0] = c.bettorStack;
            game.stack[9] = 4100;
            table::onStreet(2, "2c 7d Ks 9h");
            for (int s : {0, 1, 9}) table::putsIn(s, 3800, kActionCall);
            game.pot = table::totalBets();
            if (raise) game.computerRaise(0, 0, 0, 0, 3800);
            else game.computerBet(0, 0, 0, 0, 3800);
            const char* kind = raise ? "raise" : "bet";
            EXPECT_EQ(game.bet[0], c.bet) << kind << " from " << c.bettorStack;
            EXPECT_EQ(game.allInRecord[0].street != 0, c.allIn) << kind << " from " << c.bettorStack;
            EXPECT_EQ(game.allInPushInStreet, 1) << "the push's flags stay";
            expectActed(0, 3800);
        }
    }
}

// Fault: a bet leaving less than two big blinds behind goes all-in, which
// under Limit took it beyond the fixed size (a turn bet of 400 with 700
// behind became 700) and under Pot Limit beyond the pot. There the seat bets
// the size and keeps the rest; the short-stack raise is held the same way.
TEST_F(Sizing, ShortRemainderStaysWithinTheStructuresSize)
{
    struct Case {
        const char* what;
        int structure, street, bettorStack, bets, mode;  // mode -1: an opening bet
        int bet;  // the bettor's bet afterwards, short of its stack
    };
    const Case cases[] = {
        {"Limit bet on the turn", kLimit, 2, 4000, 3300, -1, 3700},
        {"Limit raise on the turn", kLimit, 2, 4000, 3300, 0, 3700},
        {"Limit short-stack raise before the flop", kLimit, 0, 1150, 800, 1, 1000},
        {"Pot Limit bet of the pot", kPotLimit, 1, 4300, 1000, -1, 4000},
    };
    for (const Case& c : cases) {
        table::setUp(3, 200, c.structure, 5000, 5);
        game.stack[0] = c.bettorStack;
        if (c.street == 0) table::onStreet(0);
        else table::onStreet(c.street, c.street == 1 ? "2c 7d Ks" : "2c 7d Ks 9h");
        for (int s : {0, 1, 9}) table::putsIn(s, c.bets, kActionCall);
        game.pot = table::totalBets();
        game.streetStartLevel = c.bets;
        game.plannedBetEarly[0] = game.plannedBetLate[0] = c.bets + 10000;
        if (c.mode < 0) game.computerBet(0, 0, 0, 0, c.bets);
        else game.computerRaise(0, 0, 0, c.mode, c.bets);
        EXPECT_EQ(game.bet[0], c.bet) << c.what;
        EXPECT_EQ(game.allInRecord[0].street, 0) << c.what;
        EXPECT_EQ(game.outOfBetting[0], 0) << c.what;
        expectActed(0, c.bets);
    }
}

// Fault: BB x avg x 15 / init and its kind overflowed 32 bits at tournament
// blinds, which let a huge product wrap and open the random sizing.
TEST_F(Sizing, TournamentBlindsDoNotOverflowTheSizing)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        table::setUp(3, 10000, kNoLimit, 1000, seed);
        game.averageStack = 300000;
        for (int s : {0, 1, 9}) game.stack[s] = 300000;
        tacticPosition = 0;
        table::onStreet(1, "2c 7d Ks");
        for (int s : {0, 1, 9}) table::putsIn(s, 10000, kActionNone);
        game.plannedBetEarly[0] = 30000;
        game.computerBet(0, 0, 0, 0, 0);
        // 8 x BB x avg / init = 24,000,000 exceeds the plan: no random sizing,
        // only the rounding (30000, one hundred up, banded to 30000).
        EXPECT_EQ(game.lastRaiseAmount, 30000) << seed;
        expectActed(0, 10000);
    }
}

}  // namespace

namespace {

// Bets and raises on many hand-built states: the chips stay between the old
// bet and the stack, Limit increments are the fixed size unless all-in, Pot
// Limit increments stay within the maximum, and a raise that stays short of
// all-in raises by something.
TEST(SizingProperties, PostconditionsOverSeededStates)
{
    const char* boards[] = {"", "2c 7d Ks", "2c 7d Ks 9h", "2c 7d Ks 9h 3s"};
    for (unsigned seed = 1; seed <= 600; ++seed) {
        seedRandomWith(seed * 104729u);
        const int st = random(4);
        const int structure = kLimit + random(3);
        const int players = 3 + random(4);
        const int bb = 10 * (1 + random(20));
        table::setUp(players, bb, structure, 1000 + 100 * random(40), seed);
        table::onStreet(st, boards[st]);
        tacticPosition = random(11);
        if (st > 0) game.boardValue[st - 1] = random(2) == 0 ? 0 : 203;
        int level = bb * (1 + random(6));
        for (int s = 0; s < 10; ++s) {
            if (game.seatEmpty[s]) continue;
            table::rates(s, random(1600), random(2) * random(1500), random(2) * random(1500));
            game.stack[s] = level + random(3) * random(40 * bb) + (s == 0 ? 0 : random(10));
            table::putsIn(s, s == 0 ? level - bb * random(2) : level, 5);
        }
        if (game.bet[0] < 0) game.bet[0] = 0;
        game.stack[0] = std::max(game.stack[0], game.bet[0] + 1);
        game.pot = table::totalBets();
        game.streetStartLevel = random(2) == 0 ? 0 : level;
        game.raisesInStreet[9] = random(2);
        game.openerState[0] = random(2);
        int& plan = st < 2 ? game.plannedBetEarly[0] : game.plannedBetLate[0];
        plan = level + 10 * random(300);
        const int entry = random(2) == 0 ? 0 : level;
        const int mode = random(3) == 0 ? 1 : 0;
        const bool raise = random(2) == 1;
        const int oldBet = game.bet[0];
        const int lvl = game.betLevel(0);
        const int max = game.maxRaise(0);
        seedRandomWith(seed);
        if (raise) game.computerRaise(0, 0, 0, mode, entry);
        else game.computerBet(0, 0, 0, 0, entry);
        SCOPED_TRACE("seed " + std::to_string(seed) + (raise ? " raise" : " bet") + " structure " +
                     std::to_string(structure) + " street " + std::to_string(st) + " mode " + std::to_string(mode));
        const bool allIn = game.bet[0] == game.stack[0];
        EXPECT_GE(game.bet[0], oldBet);
        EXPECT_LE(game.bet[0], game.stack[0]);
        EXPECT_EQ(game.toAct[0], 0);
        const int a = game.action[0];
        // A bet that comes to nothing is a check, or a call of what is owed.
        EXPECT_TRUE(a == 0 || a == 5 || a == 10 || a == 20 || (a == 1 && !raise)) << a;
        if (allIn) {
            EXPECT_NE(game.allInRecord[0].street, 0);
        }
        if (a == 1) {
            EXPECT_EQ(game.bet[0], lvl);
            EXPECT_EQ(oldBet, lvl) << "a check owes nothing";
        }
        if (!allIn && a != 5 && a != 1) {
            EXPECT_GT(game.bet[0], lvl) << "a raise that is not all-in raises by something";
            if (structure == kLimit) {
                EXPECT_EQ(game.bet[0] - lvl, st < 2 ? bb : 2 * bb);
            }
            if (structure == kPotLimit) {
                // An opening bet is at least one big blind.
                EXPECT_LE(game.bet[0] - lvl, raise ? max : std::max(max, bb));
            }
        }
        if (a == 5) {
            EXPECT_EQ(game.bet[0], lvl);
        }
        EXPECT_EQ(game.lastBet[0], game.bet[0]);
    }
}

}  // namespace

// Fault: a Pot Limit raise could come out smaller than a big blind without
// putting the seat all-in, and reopened the betting (big blind 200, a raise
// from 3900 to 4000, capped by the smallest stack behind); the same under No
// Limit. It becomes one big blind when the seat has it, else a call (a check
// for an opening bet).
TEST_F(Sizing, RaiseBelowABigBlindBecomesABigBlindOrACall)
{
    struct Case {
        const char* name;
        int structure;
        bool raise;        // computerRaise, else computerBet
        int stack;         // seat 0's chips; the level is 3900
        int expectedBet;
        int expectedAction;
    };
    const Case cases[] = {
        {"raise with a big blind to spare", kPotLimit, true, 8000, 4100, kActionRaise},
        {"raise without a big blind to spare", kPotLimit, true, 4050, 3900, kActionCall},
        {"opening bet without a big blind to spare", kPotLimit, false, 4050, 3900, kActionCheck},
        {"No Limit push up to the shortest stack", kNoLimit, true, 5000, 4100, kActionRaise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table::setUp(3, 200, c.structure, 8000, 4);
        table::onStreet(3, "2c 7d Ks 4h 9s");
        table::putsIn(9, 3900, c.raise ? kActionBet : kActionCheck);
        table::putsIn(1, 3900, c.raise ? kActionCall : kActionCheck);
        table::putsIn(0, c.raise ? 3800 : 3900, c.raise ? kActionCall : kActionCheck);
        game.stack[1] = 4000;  // 100 behind bounds the largest raise
        game.stack[0] = c.stack;
        game.betMadeInStreet = c.raise ? 1 : 0;
        game.streetStartLevel = 3800;
        game.pot = table::totalBets();
        game.toAct[1] = 0;
        game.toAct[9] = 0;
        game.plannedBetLate[0] = 9000;
        if (c.raise) game.computerRaise(0, 0, 0, 0, 3800);
        else game.computerBet(0, 0, 0, 0, 3900);
        EXPECT_EQ(game.bet[0], c.expectedBet);
        EXPECT_EQ(game.action[0], c.expectedAction);
        EXPECT_EQ(game.allInRecord[0].street, 0);
        const bool reopened = c.expectedAction == kActionRaise;
        EXPECT_EQ(game.toAct[9], reopened ? 1 : 0);
        EXPECT_EQ(game.toAct[1], reopened ? 1 : 0);
    }
}

namespace {

// Fault: a computer's all-in for no more than the level counted as a raise
// and marked every other seat to act again, so seats that had matched the
// bet were asked once more. An all-in lifts the betting only when it lifts
// the level: then every seat still betting owes chips and answers it.
TEST(ComputerAllIn, OnlyAnAllInAboveTheLevelReopensTheBetting)
{
    struct Case {
        const char* name;
        bool raise;  // computerRaise in its short-stack mode, else computerBet
        int chips;   // seat 0's stack against a level of 200
        bool lifts;
    };
    const Case cases[] = {
        {"raise all-in for less than the level", true, 150, false},
        {"raise all-in for exactly the level", true, 200, false},
        {"raise all-in above the level", true, 230, true},
        {"bet all-in for less than the level", false, 150, false},
        {"bet all-in above the level", false, 230, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table::setUp(4, 40, kNoLimit, 4000);
        table::onStreet(1, "2c 7d Ks");
        for (int s : {0, 1, 2, 9}) table::rates(s, 100);
        table::putsIn(1, 200, kActionBet);  // bet 200, then seat 2 and the human called
        table::putsIn(2, 200, kActionCall);
        table::putsIn(9, 200, kActionCall);
        table::putsIn(0, 100, kActionCall);
        game.raisesInStreet[1] = 1;
        game.betMadeInStreet = 1;
        game.lastActorSeat = 1;
        game.stack[0] = c.chips;
        game.pot = table::totalBets();
        for (int s : {1, 2, 9}) game.toAct[s] = 0;
        game.toAct[0] = 1;
        int& plan = game.plannedBetEarly[0];
        plan = 4000;
        if (c.raise) game.computerRaise(0, 0, 0, 1, 100);
        else game.computerBet(0, 0, 0, 0, 100);

        EXPECT_EQ(game.bet[0], c.chips);
        EXPECT_NE(game.allInRecord[0].street, 0) << "all it has went in";
        EXPECT_EQ(game.toAct[0], 0);
        for (int s : {1, 2, 9}) {
            EXPECT_EQ(game.toAct[s], c.lifts ? 1 : 0) << "seat " << s;
            EXPECT_EQ(game.bet[s], 200) << "seat " << s;
        }
        EXPECT_EQ(game.raisesInStreet[0], c.lifts ? 1 : 0) << "only a lift is a raise";
        EXPECT_EQ(game.lastActorSeat, c.lifts ? 0 : 1);
        if (!c.lifts) {
            EXPECT_EQ(game.action[0], kActionFold) << "an all-in call";
            for (int s : {1, 2, 9}) EXPECT_EQ(game.raisesFaced[s], 0) << "seat " << s;
        }
    }
}

}  // namespace
