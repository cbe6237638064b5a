#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "support/table_builder.h"

namespace {

class Settlement : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::reset();
        seedRandomWith(99);
        table::dealCards();
        street = 3;
        game.handState = 4;
    }
};

int potSum()
{
    int sum = 0;
    for (int s = 0; s < 10; ++s) sum += game.bet[s];
    return sum;
}

}  // namespace

TEST_F(Settlement, LastSeatStandingGetsTheCalledPotAndItsUncalledBetBack)
{
    table::seat(3, 2000, 900);
    table::folded(5, 1000, 300);
    table::folded(9, 1000, 100);
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.lastBet[3], 300);  // 600 nobody called came back
    EXPECT_EQ(game.stack[3], 2000 + 400);
    EXPECT_EQ(game.stack[5], 700);
    EXPECT_EQ(game.stack[9], 900);
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(game.handState, 5);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(game.bet[s], 0);
}

TEST_F(Settlement, OnlyCallerOfAnAllInIsCutBackToIt)
{
    table::allIn(2, 400, 400, 3);
    table::seat(6, 3000, 1000);
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.lastBet[6], 400);
    EXPECT_EQ(game.potLevel[0], 400);
    EXPECT_EQ(game.potLevel[1], 0);
    EXPECT_EQ(game.potParts[0][0], 800);
    EXPECT_EQ(table::stackSum(), 3400);
    EXPECT_GE(game.stack[6], 2600);
}

TEST_F(Settlement, LargerOfTwoAllInsIsCutBackAndMarked)
{
    table::allIn(1, 500, 500, 2);
    table::allIn(4, 300, 300, 2);
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.allInRecord[1].street, 22);
    EXPECT_EQ(game.lastBet[1], 300);
    EXPECT_EQ(game.allInRecord[4].street, 0);  // back in the hand for the showdown
    EXPECT_EQ(game.allInRecord[4].share, 0);
    EXPECT_EQ(game.action[4], kActionCall);
    EXPECT_EQ(game.outOfBetting[4], 0);
    EXPECT_EQ(game.potParts[0][0], 600);
    EXPECT_EQ(table::stackSum(), 800);
    EXPECT_GE(game.stack[1], 200);
}

// A seat still betting is levelled against the largest all-in, but never
// beyond its own stack.
TEST_F(Settlement, LevellingNeverBetsMoreThanAStack)
{
    table::allIn(2, 800, 800, 3);
    table::seat(3, 2000, 800);
    table::seat(4, 500, 500);
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.lastBet[4], 500);
    EXPECT_EQ(table::stackSum(), 3300);
    for (int s = 0; s < 10; ++s) EXPECT_GE(game.stack[s], 0) << "seat " << s;
}

TEST_F(Settlement, SettledHandIsNotPaidTwice)
{
    table::seat(3, 2000, 500);
    table::seat(9, 2000, 500);
    game.pot = potSum();
    game.settleHand();
    const int s3 = game.stack[3], s9 = game.stack[9];
    game.bet[3] = 100;  // stray state after the hand must not be paid out
    game.settleHand();
    EXPECT_EQ(game.stack[3], s3);
    EXPECT_EQ(game.stack[9], s9);
}

TEST_F(Settlement, RedrawModeTwiceChangesNothing)
{
    table::allIn(1, 300, 300, 2);
    table::seat(3, 2000, 700);
    table::seat(9, 2000, 700);
    table::folded(5, 1000, 100);
    game.pot = potSum();
    game.settleHand();

    struct Snapshot {
        int stack[10], lastBet[10], bet[10], potLevel[10], potParts[10][3], potWinnings[10][10];
        int handOver, handState;
    };
    const auto take = [] {
        Snapshot s;
        std::memcpy(s.stack, game.stack, sizeof s.stack);
        std::memcpy(s.lastBet, game.lastBet, sizeof s.lastBet);
        std::memcpy(s.bet, game.bet, sizeof s.bet);
        std::memcpy(s.potLevel, game.potLevel, sizeof s.potLevel);
        std::memcpy(s.potParts, game.potParts, sizeof s.potParts);
        std::memcpy(s.potWinnings, game.potWinnings, sizeof s.potWinnings);
        s.handOver = game.handOver;
        s.handState = game.handState;
        return s;
    };
    const Snapshot settled = take();
    table::clearFeedback();
    soundOn = 1;
    for (int mode : {8, 9, 8}) {
        game.flowMode = mode;
        game.settleHand();
        game.flowMode = 0;
        const Snapshot again = take();
        EXPECT_EQ(std::memcmp(&settled, &again, sizeof settled), 0) << "mode " << mode;
    }
    EXPECT_TRUE(table::feedback().empty()) << "a redraw plays no sound";
}

TEST_F(Settlement, ShortHumanHasNotWonWhileAnOpponentCanStillPlay)
{
    struct Case {
        int human, opponent;
        bool won;
    };
    const Case cases[] = {
        {10, 500, false},  // the human is below the big blind, the opponent is not
        {500, 10, true},
        {10, 10, true},
        {0, 500, false},
    };
    for (const Case& c : cases) {
        table::reset();
        table::seat(9, c.human, 0);
        table::seat(4, c.opponent, 0);
        EXPECT_EQ(humanWonTable(game), c.won) << c.human << " vs " << c.opponent;
    }

    // The settlement shows the winner picture, with its sound, only then.
    table::reset();
    soundOn = 1;
    table::dealCards();
    table::seat(9, 10, 10);
    table::folded(4, 1000, 5);
    game.settleHand();
    const auto& log = table::feedback();
    EXPECT_EQ(std::count(log.begin(), log.end(), "st2.wav:1"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "st2.wav:0"), 1);
}

TEST_F(Settlement, ChipsAreConservedOverRandomHands)
{
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        table::reset();
        seedRandomWith(seed);
        table::dealCards();
        street = 1 + random(3);
        game.handState = 4;
        game.firstSeat = random(10);
        int before = 0;
        for (int s = 0; s < 10; ++s) {
            const int kind = s == 9 ? 1 + random(4) : random(5);  // 0 empty, 1..2 betting, 3 all-in, 4 folded
            const int stack = 10 * (1 + random(300));
            const int bet = kind == 3 ? stack : random(stack + 1);
            if (kind == 1 || kind == 2) table::seat(s, stack, bet);
            else if (kind == 3) table::allIn(s, stack, bet, 1 + random(4));
            else if (kind == 4) table::folded(s, stack, bet);
            before += game.stack[s];
        }
        game.pot = random(2) ? potSum() : random(1000);
        game.settleHand();
        ASSERT_EQ(table::stackSum(), before) << "seed " << seed;
        for (int s = 0; s < 10; ++s) ASSERT_GE(game.stack[s], 0) << "seed " << seed << " seat " << s;
    }
}

namespace {

// Every seat gets cards that play no part unless a case gives it others.
void neutralCards()
{
    const char* fillers[9] = {"2s 3s", "2h 3h", "2d 3d", "4s 5h", "4h 5d", "4d 6h", "6s 8h", "6d 8d", "8s 3c"};
    for (int s = 0; s < 9; ++s) table::holds(s, fillers[s]);
    table::holds(9, "5s 6c");
    table::combine();
}

}  // namespace

TEST_F(Settlement, SidePotsOfTheShowdownGoToTheBestHandsThatReachedThem)
{
    neutralCards();
    table::board("2c 7d 9h Js 4c");
    table::holds(1, "As Ah");  // all-in for 300, best hand
    table::holds(2, "Ks Kh");
    table::holds(3, "Qs Qh");
    table::combine();
    table::allIn(1, 300, 300, 2);
    table::seat(2, 3000, 1000);
    table::seat(3, 3000, 1000);
    table::folded(4, 3000, 200);
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.potParts[0][0], 1100);
    EXPECT_EQ(game.potParts[1][0], 1400);
    EXPECT_EQ(game.stack[1], 1100);
    EXPECT_EQ(game.stack[2], 2000 + 1400);
    EXPECT_EQ(game.stack[3], 2000);
    EXPECT_EQ(game.stack[4], 2800);
}

TEST_F(Settlement, BoardPlayedByThreeSplitsWithTheOddChipFromTheSmallBlind)
{
    neutralCards();
    table::board("Ts Js Qs Ks As");  // everybody plays the royal flush
    table::combine();
    table::seat(2, 1000, 333);
    table::seat(5, 1000, 333);
    table::seat(9, 1000, 333);
    table::folded(7, 1000, 1);
    game.firstSeat = 3;
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.potParts[0][1], 333);
    EXPECT_EQ(game.stack[5], 1000 - 333 + 334);  // first winner from seat 3 on
    EXPECT_EQ(game.stack[2], 1000);
    EXPECT_EQ(game.stack[9], 1000);
    EXPECT_EQ(table::stackSum(), 4000);
}

// Fault: seat 8 shoved 3820 over a folded 3530, got its uncalled 290 back and
// was marked cut back; the levelling of the remaining all-ins then lifted the
// human, all-in for his whole 3480, to that 3530, leaving his stack at -50.
// Nothing is lifted beyond a stack; the human loses exactly his 3480.
TEST_F(Settlement, LevellingAfterACutBackNeverLiftsAnAllInBeyondItsStack)
{
    neutralCards();
    table::holds(8, "As Ah");  // the best hand
    table::board("2c 7d 9h Js 4c");
    table::combine();
    game.structure = kPotLimit;
    game.bigBlind = 40;
    table::folded(3, 4990, 3530);
    table::allIn(7, 3290, 3290, 3);
    table::allIn(8, 3820, 3820, 4);
    table::allIn(9, 3480, 3480, 3);
    game.playersInHand = 4;
    game.pot = potSum();
    const int chips = table::stackSum();
    skipDelays = 1;
    game.settleHand();
    EXPECT_EQ(table::stackSum(), chips);
    EXPECT_EQ(game.stack[3], 4990 - 3530);
    EXPECT_EQ(game.stack[7], 0);
    EXPECT_EQ(game.stack[9], 0);
    EXPECT_EQ(game.stack[8], 3820 - 3530 + 3530 + 3290 + 3530 + 3480);
}

// Fault: the largest all-in was cut back to the next smaller all-in although
// two folded seats had matched it, so their chips above the smaller all-in
// went to a seat that never covered them (the 400 seat took all 2400). The
// largest all-in is cut back only to the highest other bet of any seat.
TEST_F(Settlement, FoldedChipsAboveASmallAllInStayInTheSidePot)
{
    neutralCards();
    table::holds(1, "As Ah");  // all-in for 400 with the best hand
    table::holds(2, "Ks Kh");  // all-in for 800
    table::board("2c 7d 9h Js 4c");
    table::combine();
    table::allIn(1, 400, 400, 2);
    table::allIn(2, 800, 800, 2);
    table::folded(3, 2000, 800);
    table::folded(4, 2000, 800);
    game.pot = potSum();
    game.settleHand();
    EXPECT_EQ(game.allInRecord[2].street, 0) << "nothing of the 800 all-in was uncalled";
    EXPECT_EQ(game.stack[1], 1600);
    EXPECT_EQ(game.stack[2], 1200);
    EXPECT_EQ(game.stack[3], 1200);
    EXPECT_EQ(game.stack[4], 1200);
}
