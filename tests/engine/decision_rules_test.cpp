/*
 * Pins down how a computer seat decides whether to stay in, raise, use its blind option, or check
 * or call. Each test builds a table by hand, writes the ratings and profile the rule reads, calls
 * one game method and then reads back the seat's action, bet and turn flags. Where a decision
 * draws a random number, the test seeds the source, takes the draw itself, and seeds again so that
 * the method meets the same number. The game and the random source are global, so every fixture
 * sets up the table before its test.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/table_builder.h"

namespace {

// The first number the seeded source gives for the bound.
int firstDraw(unsigned seed, int bound)
{
    // Seeding and drawing both change the shared source, so a caller has to seed again before the
    // method under test, or that method would get the second number.
    seedRandomWith(seed);
    return random(bound);
}

// One hand situation and the number that looseness plus the draw must exceed. The comparison is
// strict: with threshold 10, looseness 4 and a draw of 5 give 9 and fail, while looseness 10 fails
// on a draw of 0 and passes on 1.
struct ContinueCase {
    int street;
    int pairs, straight, flush;
    int entered;
    int threshold;
};

class ContinueTest : public ::testing::Test {
protected:
    void SetUp() override { table::setUp(4, 20, kNoLimit); }
};

TEST_F(ContinueTest, ThresholdsByHandDrawsAndEntries)
{
    // Neighbouring rows isolate one input at a time. On street 1 with one entry, a pairs rating of
    // 250 needs more than 14, and a flush rating of 400 beside it lowers that to 11. Before the
    // flop, two entries lift the weak hand from 10 to 20.
    const ContinueCase cases[] = {
        {0, 5, 0, 0, 0, 10},      {0, 5, 0, 0, 2, 20},     {1, 250, 0, 0, 1, 14},  {1, 250, 0, 400, 1, 11},
        {1, 250, 400, 0, 2, 13},  {2, 250, 400, 400, 3, 6}, {3, 250, 700, 0, 0, 1}, {3, 250, 400, 0, 2, 20},
        {0, 110, 0, 0, 3, 23},    {0, 111, 5, 0, 1, 7},     {0, 112, 5, 5, 2, 3},   {0, 112, 0, 5, 0, 5},
        {0, 50, 0, 0, 0, 10},     {1, 350, 0, 0, 0, 0},     {1, 350, 0, 0, 2, 6},   {1, 700, 0, 0, 2, 4},
        {2, 700, 0, 0, 5, 5},     {2, 500, 0, 0, 4, 9},
    };
    for (const ContinueCase& c : cases) {
        // Draws run from 0 to 5, so these three values cover sums of 0 to 5, 4 to 9 and 10 to 15.
        // Thresholds of 20 and 23 therefore fail throughout, and threshold 0 fails only for
        // looseness 0 with a draw of 0.
        for (int looseness : {0, 4, 10}) {
            for (unsigned seed = 1; seed <= 8; ++seed) {
                table::onStreet(c.street);
                table::rates(0, c.pairs, c.straight, c.flush);
                game.enteredPot = c.entered;
                game.seatProfiles[0].looseness = looseness;
                // This holds only while the method's first draw uses the same bound of 6. Another
                // draw placed ahead of it would make the expected answers wrong.
                const int r = firstDraw(seed, 6);
                seedRandomWith(seed);
                EXPECT_EQ(game.passesContinueTest(0), looseness + r > c.threshold ? 1 : 0)
                    << "street " << c.street << " B " << c.pairs << " S " << c.straight << " F " << c.flush
                    << " n " << c.entered << " L " << looseness << " r " << r;
            }
        }
    }
}

// The largest possible sum is 10 + 5 = 15, so no seed can carry a weak hand past 20 once the pot
// has been entered this often.
TEST_F(ContinueTest, LoosenessTenNeverPassesTwenty)
{
    table::rates(0, 5);
    game.enteredPot = 3;
    game.seatProfiles[0].looseness = 10;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedRandomWith(seed);
        EXPECT_EQ(game.passesContinueTest(0), 0) << seed;
    }
}

// Fault: the entry count can fall below zero; the thresholds read it as none.
TEST_F(ContinueTest, NegativeEntryCountReadsAsNone)
{
    // Both calls start from the same seed and so share one draw. That leaves the entry count as
    // the only thing that could make the answers differ.
    table::onStreet(1, "2c 7d Ks");
    table::rates(0, 250);
    game.seatProfiles[0].looseness = 5;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        game.enteredPot = 0;
        seedRandomWith(seed);
        const int withNone = game.passesContinueTest(0);
        game.enteredPot = -2;
        seedRandomWith(seed);
        EXPECT_EQ(game.passesContinueTest(0), withNone) << seed;
    }
}

struct RaiseCase {
    int street;
    int boardValue;
    int pairs, straight, flush;
    int type;
    int above;  // raise-worthy when a exceeds this; -1 never, -2 always
};

// With looseness 3 and draws of 0 to 7, a runs from 3 to 10. A mark of 6 is beaten by draws 4 to
// 7, while marks of 10 and 11 cannot be beaten under these settings and expect 0.
TEST(RaiseTest, CasesByStreetAndType)
{
    const RaiseCase cases[] = {
        {1, 203, 100, 0, 0, 0, -2},  {1, 190, 900, 0, 0, 0, -1},  {2, 0, 1500, 0, 0, 4, -1},
        {0, 0, 111, 0, 0, 1, 9},     {0, 0, 112, 0, 0, 2, 9},     {0, 0, 305, 0, 0, 1, 10},
        {0, 0, 510, 0, 0, 2, 10},    {0, 0, 250, 0, 0, 1, -1},    {1, 0, 1100, 0, 0, 1, 6},
        {1, 0, 300, 400, 0, 1, 6},   {1, 0, 200, 0, 0, 1, -1},    {1, 0, 200, 0, 0, 2, 8},
        {1, 0, 700, 0, 0, 2, 6},     {2, 0, 700, 0, 0, 1, 6},     {2, 0, 300, 400, 0, 1, 8},
        {2, 0, 800, 0, 0, 2, -2},    {2, 0, 700, 0, 0, 2, -1},    {3, 0, 900, 0, 0, 1, 6},
        {3, 0, 300, 1000, 0, 1, -2}, {3, 300, 300, 0, 1000, 1, 8}, {3, 0, 1000, 0, 0, 2, 7},
        {3, 300, 300, 1000, 0, 2, 11}, {2, 0, 800, 0, 0, 3, -2},  {2, 0, 799, 0, 0, 3, -1},
        {2, 300, 999, 0, 0, 3, -1},  {2, 300, 1000, 0, 0, 3, -2},
    };
    for (const RaiseCase& c : cases) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            table::setUp(4, 20, kNoLimit, 1000, seed);
            table::onStreet(c.street);
            // Board values start with the flop at index 0, so street 0 has no entry and must not
            // index the array.
            if (c.street > 0) game.boardValue[c.street - 1] = c.boardValue;
            table::rates(0, c.pairs, c.straight, c.flush);
            game.seatProfiles[0].looseness = 3;
            tacticPosition = 6;
            // The bound follows the tactic position, 6 / 2 + 5 = 8, and the 3 added afterwards is
            // the looseness set above. Changing either setting means changing this line too.
            const int a = firstDraw(seed, 6 / 2 + 5) + 3;
            seedRandomWith(seed);
            const int expected = c.above == -2 ? 1 : (c.above == -1 ? 0 : (a > c.above ? 1 : 0));
            EXPECT_EQ(game.wantsToRaise(0, c.type), expected)
                << "street " << c.street << " bv " << c.boardValue << " B " << c.pairs << " type " << c.type
                << " a " << a;
        }
    }
}

// The board value written in the loop decides alone, with 199 and 200 on either side of the limit.
// The seat's own pairs rating stays at 100 throughout.
TEST(RaiseTest, TypeZeroAnswersTheBoardPair)
{
    table::setUp(4, 20, kNoLimit);
    table::onStreet(1, "2c 2d Ks");
    table::rates(0, 100);
    for (int bv : {0, 150, 199, 200, 611}) {
        game.boardValue[0] = bv;
        EXPECT_EQ(game.wantsToRaise(0, 0), bv >= 200 ? 1 : 0) << bv;
    }
}

// The small blind still owes 10 here, and the other three seats already match the level of 20.
// Tests that need a different hand strength overwrite the rating of 100.
class BlindOption : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four players, small blind seat 0, big blind seat 1, pre-flop unraised.
        table::setUp(4, 20, kNoLimit);
        game.firstSeat = 0;
        table::putsIn(0, 10, kActionBet);
        table::putsIn(1, 20, kActionRaise);
        table::putsIn(2, 20, kActionCall);
        table::putsIn(9, 20, kActionCall);
        for (int s : {0, 1, 2, 9}) table::rates(s, 100);
    }
};

// The seat's own action and the last computer action part ways here: the seat is recorded as
// folded while the table reports a check. Its 10 chips stay in as its bet.
TEST_F(BlindOption, WeakSmallBlindFoldsWithTheCheckSound)
{
    table::rates(0, 50);
    EXPECT_EQ(game.computerBlindOption(0, 199, 398), 1);
    EXPECT_EQ(game.action[0], kActionFold);
    EXPECT_EQ(game.outOfBetting[0], 1);
    EXPECT_EQ(game.lastComputerAction, kActionCheck);
    EXPECT_EQ(game.toAct[0], 0);
    EXPECT_EQ(game.bet[0], 10);
}

// A rating of 100 is enough to complete, where 50 folded. The 10 added by the small blind is still
// recorded as a check, and the big blind then checks without adding a chip.
TEST_F(BlindOption, SmallBlindCompletesAndBigBlindChecks)
{
    EXPECT_EQ(game.computerBlindOption(0, 199, 398), 1);
    EXPECT_EQ(game.bet[0], 20);
    EXPECT_EQ(game.action[0], kActionCheck);
    EXPECT_EQ(game.computerBlindOption(1, 14, 398), 1);
    EXPECT_EQ(game.bet[1], 20);
    EXPECT_EQ(game.action[1], kActionCheck);
    EXPECT_EQ(game.lastComputerAction, kActionCheck);
}

// Fault: with a bet marked as made in the street (the human's raise panel
// marks one as soon as it opens, though he may then fold), the small blind
// answered with a call that left its bet at half a blind: it owed chips
// without a turn and the pot missed them. Whichever label it shows, the
// small blind completes to the level.
TEST_F(BlindOption, SmallBlindCallCompletesToTheLevel)
{
    for (int marked : {0, 1}) {
        SCOPED_TRACE(marked ? "a bet marked as made" : "no bet marked");
        // The first pass changes the seat's bet and action, so the blinds must be posted afresh
        // before the second one.
        SetUp();
        game.betMadeInStreet = marked;
        EXPECT_EQ(game.computerBlindOption(0, 199, 398), 1);
        EXPECT_EQ(game.bet[0], game.betLevel(0));
        EXPECT_EQ(game.bet[0], 20);
        EXPECT_EQ(game.action[0], marked ? 5 : 1);
    }
}

// A result of 0 means the method declined and left the decision to its caller. Seat 1 then keeps
// the raise label from posting its blind, which shows that declining changes nothing on the seat.
TEST_F(BlindOption, OnlyTheBlindsOfAnUnraisedPot)
{
    EXPECT_EQ(game.computerBlindOption(2, 14, 134), 0) << "not one of the two blinds";
    table::putsIn(9, 60, kActionRaise);
    EXPECT_EQ(game.computerBlindOption(1, 14, 398), 0) << "raised pot";
    EXPECT_EQ(game.action[1], kActionRaise);
}

TEST_F(BlindOption, HeadsUpSeatOneNeverTakesIt)
{
    // Seat 1 is the second seat counted from the small blind either way.
    EXPECT_EQ(game.computerBlindOption(1, 14, 398), 1);
    // The call above has already turned seat 1's raise label into something else. Without a fresh
    // setup the last check could not tell a refusal from an earlier action.
    SetUp();
    game.playersInHand = 2;
    EXPECT_EQ(game.computerBlindOption(1, 14, 398), 0);
    EXPECT_EQ(game.action[1], kActionRaise);
}

// A rating of 312 turns the option into a real bet. Seats 0 and 9 must be to act afterwards,
// because they have to answer the higher level. The exact size is left open between the blind and
// the stack.
TEST_F(BlindOption, StrongBlindRaisesThroughTheBet)
{
    table::rates(1, 312);
    game.plannedBetEarly[1] = 20;
    EXPECT_EQ(game.computerBlindOption(1, 14, 398), 1);
    EXPECT_EQ(game.action[1], kActionBet);
    EXPECT_GT(game.bet[1], 20);
    EXPECT_LE(game.bet[1], game.stack[1]);
    EXPECT_EQ(game.toAct[0], 1);
    EXPECT_EQ(game.toAct[9], 1);
}

// All three seats have put in 20 on the flop, so nobody owes chips until a test raises one of the
// bets.
class CheckOrCall : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::setUp(3, 20, kNoLimit);
        table::onStreet(1, "2c 7d Ks");
        for (int s : {0, 1, 9}) {
            table::putsIn(s, 20, kActionNone);
            table::rates(s, 100);
        }
    }
};

TEST_F(CheckOrCall, QuietCheckAfterABetSoundsLikeACall)
{
    game.betMadeInStreet = 1;
    game.computerCheckOrCall(0, 398, 199, 0);
    EXPECT_EQ(game.action[0], kActionCheck);
    EXPECT_EQ(game.lastComputerAction, kActionCall);
    EXPECT_EQ(game.toAct[0], 0);
    EXPECT_EQ(game.bet[0], 20);
    // Seat 0 has spent its turn, so the second half uses seat 1 and marks it to act; a seat
    // without a turn is ignored.
    game.betMadeInStreet = 0;
    game.toAct[1] = 1;
    game.computerCheckOrCall(1, 398, 14, 0);
    EXPECT_EQ(game.lastComputerAction, kActionCheck);
}

// The answer to a bet of 120 may vary with the seed, so the test fixes what must hold for each
// outcome: the turn is used up, a call matches 120 and a fold leaves the betting.
TEST_F(CheckOrCall, FacingABetHandsTheSeatOn)
{
    table::putsIn(9, 120, kActionBet);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandomWith(seed);
        // A fold or call from the previous seed would otherwise carry over, and a seat no longer
        // to act would skip the decision.
        game.toAct[0] = 1;
        game.outOfBetting[0] = 0;
        table::putsIn(0, 20, kActionNone);
        game.computerCheckOrCall(0, 398, 199, 0);
        EXPECT_NE(game.action[0], kActionCheck) << "never a check against a bet";
        EXPECT_EQ(game.toAct[0], 0);
        if (game.action[0] == kActionCall) {
            EXPECT_EQ(game.bet[0], 120);
        }
        if (game.action[0] == kActionFold) {
            EXPECT_EQ(game.outOfBetting[0], 1);
        }
    }
}

TEST_F(CheckOrCall, NotToActDoesNothing)
{
    game.toAct[0] = 0;
    game.computerCheckOrCall(0, 398, 199, 0);
    EXPECT_EQ(game.action[0], kActionNone);
}

// Nobody owes a chip here, yet the all-in flag makes the seat pass the continue test to stay.
// Looseness 0 gives a sum of at most 5, so no seed is needed.
TEST_F(CheckOrCall, PushedPotFoldsAWeakHand)
{
    game.allInPushInStreet = 1;
    game.seatProfiles[0].looseness = 0;
    game.enteredPot = 3;  // weak hand, threshold 20: always fails
    game.computerCheckOrCall(0, 398, 199, 0);
    EXPECT_EQ(game.action[0], kActionFold);
    EXPECT_EQ(game.outOfBetting[0], 1);
    EXPECT_EQ(game.lastComputerAction, kActionFold);
}

// Seat 9 plans 200 against this seat's 100, and that alone turns a check into a call. The bets are
// level, so the call adds no chips but still counts as an entry to the pot.
TEST_F(CheckOrCall, LatePlanUnderPressureCalls)
{
    table::onStreet(2, "2c 7d Ks 9h");
    game.plannedBetLate[9] = 200;
    game.plannedBetLate[0] = 100;
    game.computerCheckOrCall(0, 398, 199, 0);
    EXPECT_EQ(game.action[0], kActionCall);
    EXPECT_EQ(game.lastComputerAction, kActionCall);
    EXPECT_EQ(game.enteredPot, 1);
    EXPECT_EQ(game.bet[0], 20);
}

}  // namespace
