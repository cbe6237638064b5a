/*
 * Checks how Game::distributePot cuts the bets into levels and pays each level to the best hand
 * that reached it. A test builds seats with a stack and a bet, gives them hand values, sets the
 * small-blind seat where it matters, and then makes the one call. The stack passed in still
 * includes the bet, so a loser ends with stack minus bet and a winner gets the winnings on top.
 * Results are read from the stacks and from the tables by level: potLevel, potParts, potWinnings
 * and potEligible.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "support/table_builder.h"

namespace {

class SidePots : public ::testing::Test {
protected:
    // Seats and bets live in the global game, so a test that plays several settlements must also
    // call reset between them.
    void SetUp() override { table::reset(); }
};

// A all-in for 300, B and C in for 1000, D folded after 200.
void sharedExample()
{
    table::allIn(1, 300, 300);
    table::seat(2, 3000, 1000);
    table::seat(3, 3000, 1000);
    table::folded(4, 3000, 200);
}

}  // namespace

TEST_F(SidePots, MainAndSidePotGoToTheBestHandThatReachedThem)
{
    sharedExample();
    table::hand(1, 1400);  // flush
    table::hand(2, 710);   // two pairs
    table::hand(3, 205);   // one pair
    game.distributePot();

    EXPECT_EQ(game.potLevel[0], 300);
    EXPECT_EQ(game.potLevel[1], 1000);
    EXPECT_EQ(game.potLevel[2], 0);
    // The first level takes up to 300 from each bet: 3 * 300 plus the folded 200 is 1100. The
    // second takes the 700 above that from seats 2 and 3, which makes 1400.
    EXPECT_EQ(game.potParts[0][0], 1100);
    EXPECT_EQ(game.potParts[1][0], 1400);
    // Indexed by level, then seat. potEligible below is the other way round: place in the list,
    // then level.
    EXPECT_EQ(game.potWinnings[0][1], 1100);
    EXPECT_EQ(game.potWinnings[1][2], 1400);
    EXPECT_EQ(game.stack[1], 1100);
    EXPECT_EQ(game.stack[2], 2000 + 1400);
    EXPECT_EQ(game.stack[3], 2000);
    EXPECT_EQ(game.stack[4], 2800);
    // Eligible lists in seat order, the beaten seats marked -1.
    EXPECT_EQ(game.potEligible[0][0], 1);
    EXPECT_EQ(game.potEligible[1][0], -1);
    EXPECT_EQ(game.potEligible[2][0], -1);
    EXPECT_EQ(game.potEligible[0][1], 2);
    EXPECT_EQ(game.potEligible[1][1], -1);
}

TEST_F(SidePots, FoldedChipsFeedEveryLevelTheyReached)
{
    table::allIn(1, 300, 300);
    table::seat(2, 3000, 1000);
    table::seat(3, 3000, 1000);
    table::folded(4, 3000, 500);
    table::hand(1, 100);
    table::hand(2, 100);
    table::hand(3, 100);
    game.distributePot();
    // The folded 500 is split at the level boundary, 300 into the first pot and 200 into the
    // second. It opens no level of its own at 500.
    EXPECT_EQ(game.potParts[0][0], 300 * 3 + 300);
    EXPECT_EQ(game.potParts[1][0], 700 * 2 + 200);
}

TEST_F(SidePots, TiesAreDecidedByValueThenRanksThenTiebreak)
{
    struct Case {
        // Compared in this order, higher first. In the first case seat 2 drops out on ranks 9
        // despite its tiebreak of 5; in the third, ranks 12 cannot make up for a value of 300
        // against 700.
        int value[3], ranks[3], tiebreak[3];
        bool wins[3];
    };
    const Case cases[] = {
        {{300, 300, 300}, {9, 12, 12}, {5, 4, 5}, {false, false, true}},
        {{300, 300, 300}, {12, 12, 12}, {7, 7, 3}, {true, true, false}},
        {{700, 300, 700}, {1, 12, 1}, {1, 9, 1}, {true, false, true}},
        {{1500, 1500, 1500}, {0, 0, 0}, {0, 0, 0}, {true, true, true}},
    };
    for (const Case& c : cases) {
        table::reset();
        for (int k = 0; k < 3; ++k) {
            table::seat(k + 2, 1000, 400);
            table::hand(k + 2, c.value[k], c.ranks[k], c.tiebreak[k]);
        }
        game.distributePot();
        int winners = 0;
        for (bool w : c.wins) winners += w;
        for (int k = 0; k < 3; ++k) {
            // Column 2 holds what a seat won and is indexed by seat, while columns 0 and 1 are
            // indexed by level.
            const int won = game.potParts[k + 2][2];
            if (c.wins[k]) EXPECT_GE(won, 1200 / winners) << "seat " << k + 2;
            else EXPECT_EQ(won, 0) << "seat " << k + 2;
        }
        // The check on winners is a lower bound, so the chip total is what catches an overpayment.
        EXPECT_EQ(table::stackSum(), 3000);
    }
}

// The odd chips of a split are paid, one each, from the small-blind seat on.
TEST_F(SidePots, SplitRemainderGoesToWinnersFromTheSmallBlindOn)
{
    table::seat(1, 2000, 333);
    table::seat(4, 2000, 333);
    table::seat(7, 2000, 333);
    // The bets divide evenly here, so no odd chip is paid and firstSeat has no effect.
    table::folded(8, 2000, 3);  // 1002 chips in all: 334 each
    table::folded(9, 2000, 0);
    for (int s : {1, 4, 7}) table::hand(s, 1500, 5, 50);
    game.firstSeat = 5;
    game.distributePot();
    EXPECT_EQ(game.potParts[0][1], 334);
    EXPECT_EQ(game.stack[7], 2000 - 333 + 334);

    table::reset();
    table::seat(1, 2000, 333);
    table::seat(4, 2000, 333);
    table::seat(7, 2000, 333);
    table::folded(8, 2000, 1);  // 1000 chips: 333 each and one odd chip
    for (int s : {1, 4, 7}) table::hand(s, 1500, 5, 50);
    // Counting from seat 5, the first winner is seat 7, so it gets the odd chip although seats 1
    // and 4 have lower numbers.
    game.firstSeat = 5;
    game.distributePot();
    EXPECT_EQ(game.potParts[0][0], 1000);
    EXPECT_EQ(game.potParts[0][1], 333);
    EXPECT_EQ(game.potWinnings[0][7], 334);  // first winner after seat 5
    EXPECT_EQ(game.potWinnings[0][1], 333);
    EXPECT_EQ(game.potWinnings[0][4], 333);
    EXPECT_EQ(table::stackSum(), 4 * 2000);
}

TEST_F(SidePots, SingleContenderTakesEverythingWhateverItsHand)
{
    table::seat(3, 1000, 200);
    table::folded(5, 1000, 200);
    table::folded(6, 1000, 50);
    // The contender has the lowest value and a folded seat a high one: a folded hand must not be
    // compared. Seat 3 ends with 1000 - 200 + 450.
    table::hand(3, 0);
    table::hand(5, 1800);
    game.distributePot();
    EXPECT_EQ(game.stack[3], 1000 + 250);
    EXPECT_EQ(game.stack[5], 800);
    EXPECT_EQ(game.stack[6], 950);
}

TEST_F(SidePots, CutBackAllInContestsWithItsOwnHand)
{
    // Street 22 marks an all-in cut back at the settlement, so the stack may exceed the bet. Seat
    // 2 keeps 200 aside and wins the 600 pot, which makes 800.
    table::allIn(2, 500, 300, 22);
    table::seat(4, 1000, 300);
    table::hand(2, 1300);
    table::hand(4, 900);
    game.distributePot();
    EXPECT_EQ(game.stack[2], 500 + 300);
    EXPECT_EQ(game.stack[4], 700);
}

// The money display may not have caught up with the last bets: the payout
// follows the bets, and no loser loses chips he did not put in.
TEST_F(SidePots, PotBehindTheBetsStillPaysEveryChipBet)
{
    table::seat(0, 1000, 400);
    table::seat(9, 1000, 400);
    table::allIn(5, 100, 100);
    table::hand(0, 1400);
    table::hand(9, 200);
    table::hand(5, 100);
    // The bets come to 900, so the pot must be corrected upwards. Seat 0 wins 300 at the level of
    // 100 and 600 at the level of 400.
    game.pot = 300;
    game.distributePot();
    EXPECT_EQ(game.pot, 900);
    EXPECT_EQ(game.stack[0], 600 + 900);
    EXPECT_EQ(game.stack[9], 600);
    EXPECT_EQ(game.stack[5], 0);
}

TEST_F(SidePots, ChipsAreConservedOverRandomSettlements)
{
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        seedRandomWith(seed);
        table::reset();
        game.firstSeat = random(10);
        int before = 0;
        // Chips each seat did not bet. No result may leave a seat with less than this.
        int behind[10] = {};
        for (int s = 0; s < 10; ++s) {
            const int kind = random(5);  // 0 empty, 1..2 betting, 3 all-in, 4 folded
            const int stack = 10 * (1 + random(400));
            const int bet = kind == 0 ? 0 : kind == 3 ? stack : random(stack + 1);
            if (kind == 0) {
                // Seat 9 stays occupied even when kind 0 is drawn, with a stack and no bet.
                game.stack[s] = s == 9 ? stack : 0;
                if (s == 9) game.seatEmpty[9] = 0;
            } else if (kind == 3) {
                table::allIn(s, stack, bet, 1 + random(4));
            } else if (kind == 4) {
                table::folded(s, stack, bet);
            } else {
                table::seat(s, stack, bet);
            }
            // The few possible values make ties, and so split pots, frequent.
            table::hand(s, random(4) * 300, random(3), random(3));
            before += game.stack[s];
            behind[s] = game.stack[s] - game.bet[s];
        }
        // Half the runs start with a pot of 0, so the payout cannot depend on the displayed
        // amount.
        game.pot = random(2) ? 0 : game.pot;
        game.distributePot();
        ASSERT_EQ(table::stackSum(), before) << "seed " << seed;
        for (int s = 0; s < 10; ++s) {
            ASSERT_GE(game.stack[s], 0) << "seed " << seed << " seat " << s;
            ASSERT_GE(game.stack[s], behind[s]) << "seed " << seed << " seat " << s;
        }
    }
}

// With every seat contending a level its list is full, with no closing 0.
TEST_F(SidePots, FullTableListsStopAtTenSeats)
{
    for (int s = 0; s < 10; ++s) {
        table::seat(s, 1000, 100);
        table::hand(s, 900, 7, 7);
    }
    game.distributePot();
    // Lists run in seat order, so seat 0 can stand only in first place; a 0 further on closes the
    // list.
    EXPECT_EQ(potListLength(game, 0), 10);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(game.stack[s], 1000) << s;

    // Two entries followed by a 0 give a length of 2. Level 10 lies past the last level, 9, and
    // counts as empty.
    game.potEligible[0][1] = 4;
    game.potEligible[1][1] = 6;
    EXPECT_EQ(potListLength(game, 1), 2);
    EXPECT_EQ(potListLength(game, 10), 0);
}
