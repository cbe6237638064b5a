#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "platform/test_hooks.h"
#include "presentation/click_dispatcher.h"
#include "presentation/raise_panel.h"
#include "presentation/window_state.h"
#include "support/fresh_game.h"
#include "support/table_builder.h"

namespace {

// A default single-table game of nine, dealt and waiting for the human, in
// the 800 x 600 base layout. Clicks are given as window pixels there: the
// dispatcher's row is y + 10.
class ClickDispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::hooks().reset();
        platform::hooks().injectTicks(0, 100000);  // every pause ends at once
        freshGame();
        table::clearWindowHooks();
        table::screenWidth(1024);
        seedRandomWith(5);
        startScreenShown = 0;
        screenMode = 0;
        tableScreenIdle = 0;
        tournamentMode = 0;
        layoutOffsetX = layoutOffsetY = layoutOffsetLow = 0;
        seatSpacing = 185;
        soundOn = soundResult = 0;
        skipDelays = 0;
        spriteFrame = 1;
        gameStarted = 0;
        gameKind = 1;
        playersAtTable = 9;
        pendingRaise = 0;
        suppressReopen = 0;
        betControlsLocked = 0;
        tableUpdateState = 0;
        game.setDefaults();
        game.startDefaultGame();
    }

    void TearDown() override
    {
        table::clearWindowHooks();
        platform::hooks().reset();
    }

    static void click(int x, int row) { dispatchClick(x, row - 10); }

    // Ends the hand the quick way: the human folds and the others finish it.
    static void foldHand()
    {
        click(200, 365);
        ASSERT_EQ(game.handState, 5);
    }
};

}  // namespace

TEST_F(ClickDispatcher, FoldPlaysTheHandOutToItsEnd)
{
    ASSERT_TRUE(game.handState == 0 || game.handState == 1);
    click(200, 365);
    EXPECT_EQ(game.handState, 5);
    EXPECT_EQ(game.outOfBetting[9], 1);
}

TEST_F(ClickDispatcher, EndOfHandButtonDealsTheNextHandWithTheDealerMoved)
{
    const int dealer = game.firstSeat;
    foldHand();
    const int chips = game.stack[9] - game.bet[9];
    click(300, 290);
    EXPECT_NE(game.firstSeat, dealer);
    EXPECT_FALSE(game.seatEmpty[game.firstSeat]);
    EXPECT_LT(game.handState, 5);
    EXPECT_EQ(game.stack[9], chips);
    EXPECT_EQ(game.outOfBetting[9], 0);
}

TEST_F(ClickDispatcher, HumanOutOfChipsBuysInAgainWithEveryPlayer)
{
    foldHand();
    game.stack[9] = 0;
    game.bet[9] = 0;
    game.seatEmpty[0] = 1;  // a computer player that had gone broke
    game.stack[0] = 0;
    click(300, 290);
    for (int s = 0; s < 10; ++s) {
        if (!game.opponentInUse[s] && s != 9) continue;
        EXPECT_EQ(game.seatEmpty[s], 0) << s;
        EXPECT_EQ(game.stack[s], game.initialStake) << s;
    }
    EXPECT_EQ(game.firstSeat, 8);  // the first occupied seat after seat 7
}

TEST_F(ClickDispatcher, StructureBoxesStartANewGame)
{
    const struct { int row, bigBlindBefore, structure, bigBlind, raiseCap, stake; } cases[] = {
        {210, 40, kLimit, 40, 4, 2000},     // Limit keeps the stake
        {255, 20, kPotLimit, 40, 999, 4000},   // Pot Limit from a big blind of 20
        {300, 20, kNoLimit, 40, 999, 4000},   // No Limit likewise
        {300, 100, kNoLimit, 100, 4, 2000},   // any other big blind keeps blinds, cap and stake
        {236, 100, kPotLimit, 100, 4, 2000},   // the rows where two boxes meet: the lower one stays
    };
    for (const auto& c : cases) {
        game.bigBlind = c.bigBlindBefore;
        game.raiseCap = 4;
        game.initialStake = 2000;
        game.stack[9] = 123;
        click(700, c.row);
        EXPECT_EQ(game.structure, c.structure) << c.row;
        EXPECT_EQ(game.bigBlind, c.bigBlind) << c.row;
        EXPECT_EQ(game.raiseCap, c.raiseCap) << c.row;
        EXPECT_EQ(game.initialStake, c.stake) << c.row;
        EXPECT_EQ(game.stack[9], c.stake) << c.row;  // a new game: everybody starts afresh
    }
}

TEST_F(ClickDispatcher, SpeedGaugeUpperPartSpeedsUpLowerPartSlowsDown)
{
    ASSERT_EQ(gameSpeed, 24);
    click(760, 395);
    EXPECT_EQ(gameSpeed, 28);
    click(760, 450);  // the middle of the gauge does nothing
    EXPECT_EQ(gameSpeed, 28);
    click(760, 530);
    EXPECT_EQ(gameSpeed, 23);
}

TEST_F(ClickDispatcher, RaiseConfirmBetsTheBigBlindTheFreshPanelHolds)
{
    ASSERT_EQ(game.structure, kNoLimit);
    ASSERT_EQ(game.toAct[9], 1);
    const int level = game.betLevel(0);
    std::snprintf(game.seatAmountText[9], sizeof game.seatAmountText[9], "%d", game.bigBlind);
    click(280, 350);
    EXPECT_NE(game.handState, 10);
    EXPECT_GE(game.bet[9], level + game.bigBlind);
}

TEST_F(ClickDispatcher, CallFromTheOpenRaisePanelResetsItAndCalls)
{
    const int level = game.betLevel(0);
    click(300, 250);  // a raise click opens the panel and adds a chip
    ASSERT_TRUE(game.handState == 10 || game.handState == 11);
    ASSERT_GT(pendingRaise, 0);
    click(200, 345);
    EXPECT_EQ(pendingRaise, 0);
    EXPECT_TRUE(game.handState < 10);
    EXPECT_TRUE(game.bet[9] >= level || game.handState == 5);
    EXPECT_TRUE(game.action[9] == kActionCall || game.handState == 5 || street > 0);
}

TEST_F(ClickDispatcher, ClicksWhileAFilePanelWouldBeOpenOrOnNothingChangeNothing)
{
    const int state = game.handState;
    const int bet = game.bet[9];
    click(50, 50);
    click(500, 500);
    EXPECT_EQ(game.handState, state);
    EXPECT_EQ(game.bet[9], bet);
}

TEST_F(ClickDispatcher, NextHandWithEverySeatMarkedEmptyStillMovesTheDealer)
{
    // A restored or hand-edited state may mark every seat empty; the dealer's
    // walk round the table must end all the same, on the human's seat.
    foldHand();
    for (int s = 0; s < 10; ++s) game.seatEmpty[s] = 1;
    game.stack[9] = 1000;
    game.bet[9] = 0;
    game.firstSeat = 4;
    click(300, 290);
    EXPECT_EQ(game.firstSeat, 9);
}

namespace {

// Three players with 140 each in, the opponents 30 and 20 short of their
// stacks; the human waits to act on the given street.
void shortOpponentsOn(int onStreet)
{
    for (int s = 0; s < 9; ++s) vacateSeat(game, s);
    table::seat(3, 170, 140, kActionNone);
    table::seat(6, 160, 140, kActionNone);
    table::seat(9, 2000, 140, kActionNone);
    for (int s : {3, 6}) game.toAct[s] = 0;
    game.toAct[9] = 1;
    for (int& r : game.raisesInStreet) r = 0;
    for (int& p : game.plannedBetLate) p = 0;
    for (int& p : game.plannedBetEarly) p = 0;
    game.structure = kNoLimit;
    game.raiseCap = 999;
    game.bigBlind = 40;
    game.playersInHand = 3;
    game.pot = 420;
    game.streetStartLevel = 140;
    game.humanActionCount = 3;
    game.betMadeInStreet = 0;
    game.lastActorSeat = 6;
    street = onStreet;
    game.handState = 4;
    game.handOver = 0;
    game.allInCount = 0;
    for (int& asked : game.humanAskedInStreet) asked = 0;
}

}  // namespace

// Fault: a raise of the human that the richest-opponent limit cut below a big
// blind (it still covers both opponents) was never answered; on the river
// the hand was then marked over without a settlement, and the next hand
// found every stack where it stood at the deal. On every street the seats
// the raise reaches answer it at once, and the hand goes on to its
// settlement.
TEST_F(ClickDispatcher, ARaiseCutBelowABigBlindIsAnsweredAndTheHandIsSettled)
{
    for (int onStreet : {1, 2, 3}) {
        SCOPED_TRACE("street " + std::to_string(onStreet));
        game.startDefaultGame();
        shortOpponentsOn(onStreet);
        const int chips = table::stackSum();
        const int stacks[3] = {game.stack[3], game.stack[6], game.stack[9]};

        click(300, 250);  // opens the raise panel with a chip of 50
        ASSERT_EQ(game.handState, 11);
        click(300, 250);  // another 50
        ASSERT_EQ(pendingRaise, 100);
        click(280, 345);  // OK: the raise is cut to the richest opponent's 30
        EXPECT_EQ(game.handOver, 1) << "both opponents are all-in or folded: the hand is settled";
        EXPECT_EQ(game.handState, 5);
        EXPECT_EQ(table::stackSum(), chips);
        const int after[3] = {game.stack[3], game.stack[6], game.stack[9]};
        EXPECT_FALSE(after[0] == stacks[0] && after[1] == stacks[1] && after[2] == stacks[2])
            << "the pot was paid out";
        for (int s : {3, 6}) EXPECT_EQ(game.toAct[s], 0) << "seat " << s << " answered";
    }
}
