#include <gtest/gtest.h>

#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/table_builder.h"

namespace {

class BettingLimits : public ::testing::Test {
protected:
    void SetUp() override { table::reset(); }
};

}  // namespace

TEST_F(BettingLimits, AmountToMatchIsTheLargestBetOrLastBet)
{
    table::seat(0, 1000, 40);
    table::seat(9, 1000, 100);
    EXPECT_EQ(game.betLevel(0), 100);
    game.lastBet[3] = 250;
    EXPECT_EQ(game.betLevel(0), 250);
    table::reset();
    EXPECT_EQ(game.betLevel(0), 0);
}

TEST_F(BettingLimits, SmallestRemainingAmongActiveSeats)
{
    table::seat(0, 1000, 100);
    table::seat(4, 500, 300);
    table::folded(5, 1000, 990);
    table::seat(9, 800, 800);  // nothing behind: not counted
    EXPECT_EQ(game.betLevel(1), 200);
    EXPECT_EQ(game.maxRemaining, 900);

    table::reset();
    table::seat(0, 300, 300);
    table::seat(9, 500, 500);
    game.maxRemaining = 77;
    EXPECT_EQ(game.betLevel(1), 500000);
    EXPECT_EQ(game.maxRemaining, 0);
}

TEST_F(BettingLimits, MaxRaiseByStructure)
{
    struct Case {
        const char* name;
        int structure, handState, human, humanBet, other, otherBet, pot, startLevel, humanShare, frame;
        int expected;
    };
    // bb 20; seat 0 is the other player still in.
    const Case cases[] = {
        // No Limit, the human with 1000 behind: (1000 - 100) x 2 / 3 = 600 for everybody.
        {"NL human 1000 left", kNoLimit, 4, 1100, 100, 5000, 100, 200, 0, 0, 1, 600},
        // 300 behind: 3 x a / 7 with a = the smallest stack behind (300) = 128.
        {"NL human 300 left", kNoLimit, 4, 400, 100, 5000, 100, 200, 0, 0, 1, 128},
        // Human all-in with a share: 2 x a / 3 of the smallest remaining chips.
        {"NL human all-in share", kNoLimit, 4, 1000, 100, 700, 100, 200, 0, 50, 1, 400},
        // A computer asking is bounded by the smallest stack after the call.
        {"NL bounded by calling stack", kNoLimit, 4, 2100, 100, 250, 100, 200, 0, 0, 1, 150},
        // Pot Limit: bets of 150 and 250 make a pot of 400 (whatever Game::pot
        // still shows); the seat that owes nothing may raise by the pot.
        {"PL pot 400", kPotLimit, 4, 3000, 150, 3000, 250, 300, 150, 0, 1, 400},
        // Limit: the fixed size from the raise cap word.
        {"Limit", kLimit, 4, 3000, 100, 3000, 100, 200, 0, 0, 1, 4},
        // Raise panel open in No Limit: the human's chips after matching.
        {"NL raise panel", kNoLimit, 11, 900, 100, 5000, 300, 400, 0, 0, 1, 600},
        // Raise panel, richest-opponent mode: the richest computer stack behind.
        {"NL richest opponent", kNoLimit, 11, 3000, 100, 500, 300, 400, 0, 0, 7, 200},
    };
    for (const Case& c : cases) {
        table::reset();
        game.structure = c.structure;
        game.raiseCap = c.structure == kLimit ? 4 : 999;
        game.handState = c.handState;
        table::seat(9, c.human, c.humanBet);
        table::seat(0, c.other, c.otherBet);
        game.pot = c.pot;
        game.streetStartLevel = c.startLevel;
        game.allInRecord[9].share = c.humanShare;
        spriteFrame = c.frame;
        // In the Limit case the result is the smaller of a and c, and c is at least the big blind.
        const int expected = c.structure == kLimit ? 20 : c.expected;
        EXPECT_EQ(game.maxRaise(), expected) << c.name;
        spriteFrame = 1;
    }
}

// Fault: the Pot Limit raise counted the bet to be called twice, once in the
// pot and once on top (the human facing 40 with 180 in could raise by 260).
// The largest raise on top of a call is the pot once that call is made: every
// chip bet in the hand plus the raiser's amount to call.
TEST_F(BettingLimits, PotLimitRaiseIsThePotAfterTheCall)
{
    struct Bet {
        int seat, chips;
    };
    struct Case {
        const char* name;
        int handState, raiser;
        std::vector<Bet> bets;  // every other seat holds 5000 and bets this
        int humanBet;
        int expected;
    };
    const Case cases[] = {
        // 80 + 60 + 40 = 180 in; his call of 40 makes 220.
        {"human faces 40 with 180 in", 11, -1, {{0, 80}, {1, 60}}, 40, 220},
        // Blinds 20 and 40: the first seat's call makes 100, a raise to 140.
        {"first seat before the flop", 0, 5, {{3, 20}, {4, 40}, {5, 0}}, 0, 100},
        // Nobody owes anything: the pot itself.
        {"human opens a pot of 300", 11, -1, {{0, 100}, {1, 100}}, 100, 300},
        // A computer seat 200 short of a level of 300, bets 300 + 300 + 100.
        {"computer calls 200 first", 4, 1, {{0, 300}, {1, 100}}, 300, 900},
        // A seat that owes nothing, named by the caller.
        {"computer owes nothing", 4, 0, {{0, 300}, {1, 100}}, 300, 700},
    };
    for (const Case& c : cases) {
        table::reset();
        game.structure = kPotLimit;
        game.raiseCap = 999;
        game.bigBlind = 40;
        game.handState = c.handState;
        for (const Bet& b : c.bets) table::seat(b.seat, 5000, b.chips);
        table::seat(9, 5000, c.humanBet);
        game.pot = 0;  // lags behind the bets until the money is redrawn
        game.streetStartLevel = 40;
        spriteFrame = c.handState >= 10 ? 7 : 1;
        EXPECT_EQ(game.maxRaise(c.raiser), c.expected) << c.name;
        spriteFrame = 1;
    }
}

TEST_F(BettingLimits, AllInShareIsRoundedDownToTens)
{
    struct Case {
        int bets[3];
        int allInSeatBet;
        int expected;
    };
    const Case cases[] = {
        {{300, 600, 600}, 300, 600},  // (1500 - 300) x 300 / 600
        {{95, 200, 150}, 95, 160},    // 350 x 95 / 200 = 166
    };
    for (const Case& c : cases) {
        table::reset();
        table::seat(1, c.allInSeatBet, c.bets[0]);
        table::seat(2, 5000, c.bets[1]);
        table::seat(3, 5000, c.bets[2]);
        street = 1;
        game.markAllIn(1);
        EXPECT_EQ(game.allInRecord[1].street, 2);
        EXPECT_EQ(game.allInRecord[1].share, c.expected);
        EXPECT_EQ(game.outOfBetting[1], 1);
        EXPECT_EQ(game.action[1], kActionFold);
        EXPECT_EQ(game.allInHappened, 1);
    }
}

TEST_F(BettingLimits, AllInShareFollowsOnlyTheStreetOfTheAllIn)
{
    table::seat(1, 300, 300);
    table::seat(2, 5000, 300);
    street = 0;
    game.markAllIn(1);
    EXPECT_EQ(game.allInRecord[1].share, 300);
    game.bet[2] = 900;  // later street: the share stays
    street = 1;
    game.markAllIn(1);
    EXPECT_EQ(game.allInRecord[1].street, 1);
    EXPECT_EQ(game.allInRecord[1].share, 300);
}

TEST_F(BettingLimits, AllInShareOfHugeBetsDoesNotOverflow)
{
    table::seat(1, 2000000, 2000000);
    for (int s = 2; s < 9; ++s) table::seat(s, 3000000, 2000000);
    game.markAllIn(1);
    EXPECT_EQ(game.allInRecord[1].share, 14000000);
}

TEST_F(BettingLimits, NothingBetNoAllIn)
{
    table::seat(1, 300, 0);
    game.markAllIn(1);
    EXPECT_EQ(game.outOfBetting[1], 0);
    EXPECT_EQ(game.allInRecord[1].street, 0);
}

TEST_F(BettingLimits, OthersCanBetUnlessOnlyAllInsRemain)
{
    table::allIn(1, 300, 300);
    table::seat(4, 1000, 300);
    table::folded(5, 1000, 20);
    EXPECT_EQ(game.othersCanBet(4), 0);
    EXPECT_EQ(game.othersCanBet(1), 1);
    table::seat(6, 1000, 300);
    EXPECT_EQ(game.othersCanBet(4), 1);
    table::reset();
    table::seat(4, 1000, 300);
    table::folded(5, 1000, 20);
    EXPECT_EQ(game.othersCanBet(4), 1);
}

TEST_F(BettingLimits, LastActorIsNeverTheHuman)
{
    game.lastActorSeat = 9;
    EXPECT_EQ(game.lastActor(), 0);
    game.lastActorSeat = 6;
    EXPECT_EQ(game.lastActor(), 6);
}

TEST_F(BettingLimits, EndBettingCallsForEverySeatStillToAct)
{
    table::seat(2, 1000, 100);
    table::folded(3, 1000, 0);
    table::seat(4, 1000, 100);
    game.toAct[2] = 1;
    game.toAct[3] = 1;
    game.action[4] = kActionCheck;
    game.pot = 200;
    game.endBetting();
    EXPECT_EQ(game.handState, 5);
    EXPECT_EQ(street, 3);
    EXPECT_EQ(game.action[2], kActionCall);
    EXPECT_EQ(game.action[3], kActionFold);
    EXPECT_EQ(game.action[4], kActionCheck);
    EXPECT_EQ(game.toAct[2] + game.toAct[3], 0);
    EXPECT_EQ(game.pot, 200);

    game.handOver = 1;
    game.handState = 4;
    game.endBetting();
    EXPECT_EQ(game.handState, 4);
}
