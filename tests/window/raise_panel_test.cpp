#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/raise_panel.h"
#include "presentation/window_state.h"
#include "support/table_builder.h"

namespace {

// The raise panel's row argument is the window row + 20; the top band's
// buttons sit at rows 203..216 after the panel's own shift of 6.
constexpr int kButtonRow = 215;
constexpr int kQuickBarRow = 205;
constexpr int kChipRow = 250;       // upper chip row: 10, 20, 50, 100
constexpr int kLowerChipRow = 300;  // lower chip row: 200, 500, 1000, 2000

// The human faces a bet of 100 on the flop under No Limit, big blind 40.
class RaisePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::reset();
        seedRandomWith(23);
        table::dealCards();
        table::seat(3, 4000, 140);
        table::seat(6, 4000, 140);
        table::seat(9, 4000, 40);
        game.bigBlind = 40;
        game.pot = 320;
        game.streetStartLevel = 80;
        game.playersInHand = 3;
        game.action[3] = kActionBet;
        game.raisesInStreet[3] = 1;
        game.action[6] = kActionCall;
        street = 1;
        game.handState = 11;
        pendingRaise = 0;
        suppressReopen = 0;
        tableUpdateState = 0;
        betControlsLocked = 117;  // as the click dispatcher holds it around a panel click
    }

    static int largestRaise()
    {
        spriteFrame = 7;
        const int m = game.maxRaise();
        spriteFrame = 1;
        return m;
    }

    static int shownAmount() { return std::atoi(game.seatAmountText[9]); }
};

}  // namespace

TEST_F(RaisePanel, MultipleButtonsOfferMultiplesOfTheBetAgainstTheHuman)
{
    const struct { int x, amount; } cases[] = {{160, 200}, {175, 400}, {190, 800}};
    for (const auto& c : cases) {
        game.raisePanelClick(11, c.x, kButtonRow);
        EXPECT_EQ(game.raisePanelAmount, c.amount) << c.x;
        EXPECT_EQ(pendingRaise, c.amount) << c.x;
        EXPECT_EQ(shownAmount(), c.amount) << c.x;
    }
}

TEST_F(RaisePanel, TimesTwoWithNobodyAheadOffersTwoBigBlinds)
{
    game.bet[3] = game.bet[6] = game.bet[9] = 40;
    game.raisePanelClick(11, 160, kButtonRow);
    EXPECT_EQ(pendingRaise, 80);
}

TEST_F(RaisePanel, PotButtonUnderPotLimitCountsTheCallIntoThePot)
{
    game.structure = kPotLimit;
    game.pot = 300;
    game.raisePanelClick(11, 395, kButtonRow);
    EXPECT_EQ(pendingRaise, 420);  // 2 x (140 to match - 80 at the street's start) + 300
    game.structure = kNoLimit;
    game.pot = 320;
    game.raisePanelClick(11, 395, kButtonRow);
    EXPECT_EQ(pendingRaise, 320);  // No Limit: the pot itself
}

TEST_F(RaisePanel, QuickBarRunsFromTheBigBlindToTheLargestRaise)
{
    const int m = largestRaise();
    const struct { int x, amount; } cases[] = {
        {196, 40}, {197, 40 + (m - 40) * 5 / 2000 * 10}, {290, 40 + (m - 40) * 98 / 2000 * 10}, {386, m}, {395, m},
    };
    for (const auto& c : cases) {
        game.raisePanelClick(11, c.x, kQuickBarRow);
        EXPECT_EQ(pendingRaise, c.amount) << c.x;
    }
    pendingRaise = 123;
    for (int x : {190, 396}) game.raisePanelClick(11, x, kQuickBarRow);  // beyond the bar's ends
    EXPECT_EQ(pendingRaise, 123);
}

TEST_F(RaisePanel, ChipButtonsAddUpAndNeverStayBelowTheBigBlind)
{
    game.raisePanelClick(11, 200, kChipRow);  // 10: lifted to a big blind and 10
    EXPECT_EQ(pendingRaise, 50);
    game.raisePanelClick(11, 250, kChipRow);  // 20
    EXPECT_EQ(pendingRaise, 70);
    game.raisePanelClick(11, 330, kLowerChipRow);  // 1000
    EXPECT_EQ(pendingRaise, 1070);
    EXPECT_EQ(game.plannedBetLate[9], 1030);  // the chosen amounts, without the lift
    EXPECT_EQ(shownAmount(), 1070);

    pendingRaise = 40;  // exactly the big blind: a larger chip replaces it
    game.raisePanelClick(11, 400, kLowerChipRow);
    EXPECT_EQ(pendingRaise, 2000);
}

TEST_F(RaisePanel, ChoosingAnAmountReopensTheActionUnlessACallRowClickClosedIt)
{
    game.toAct[3] = game.toAct[6] = 0;
    game.raisePanelClick(11, 250, kChipRow);
    EXPECT_EQ(game.toAct[3], 1);
    EXPECT_EQ(game.raisesFaced[6], 1);

    game.toAct[3] = game.toAct[6] = 0;
    suppressReopen = 1;
    game.raisePanelClick(11, 250, kChipRow);
    EXPECT_EQ(game.toAct[3], 0);
    EXPECT_EQ(game.raisesFaced[6], 1);
}

TEST_F(RaisePanel, ResetClearsThePreparedRaise)
{
    game.raisePanelClick(11, 330, kLowerChipRow);
    ASSERT_GT(pendingRaise, 0);
    game.raisePanelClick(11, 400, 382);
    EXPECT_EQ(pendingRaise, 0);
}

TEST_F(RaisePanel, ClicksOffThePanelChangeNothing)
{
    pendingRaise = 77;
    for (const auto& [x, p] : {std::pair{100, 250}, std::pair{300, 215}, std::pair{240, 350}, std::pair{430, 250}})
        game.raisePanelClick(11, x, p);
    EXPECT_EQ(pendingRaise, 77);
    EXPECT_EQ(game.bet[9], 40);
}

TEST_F(RaisePanel, AllInRaisesByTheLargestRaiseAndReopensEverySeat)
{
    suppressReopen = 1;
    game.stack[3] = game.stack[6] = 2000;  // the richest opponent holds less than the human
    const int m = largestRaise();
    ASSERT_EQ(m, 2000 - 140);
    game.toAct[3] = game.toAct[6] = 0;
    game.raisePanelClick(11, 420, kButtonRow);
    EXPECT_EQ(game.raisesFaced[3], 1);  // reopened although the call row had closed it
    EXPECT_EQ(game.bet[9], 140 + m);
    EXPECT_EQ(pendingRaise, 0);
    EXPECT_EQ(game.raisesInStreet[9], 1);
}

TEST_F(RaisePanel, OkMakesTheBetWithThePreparedAmount)
{
    game.raisePanelClick(11, 330, kLowerChipRow);  // 1000
    game.raisePanelClick(11, 280, 350);             // OK
    EXPECT_EQ(game.bet[9], 1140);
    EXPECT_EQ(game.action[9], kActionRaise);
    EXPECT_EQ(pendingRaise, 0);
    EXPECT_NE(game.handState, 11);
}

TEST_F(RaisePanel, OkAfterTheFlopWithNothingChosenOnlyRedrawsTheButton)
{
    game.plannedBetLate[9] = 0;
    game.raisePanelClick(11, 280, 350);
    EXPECT_EQ(game.bet[9], 40);
    EXPECT_EQ(game.handState, 11);
}

TEST(LimitRaise, PutsInOneOrTwoBigBlindsBeyondTheAmountToMatch)
{
    for (int s = 0; s < 4; ++s) {
        table::reset();
        seedRandomWith(31);
        table::dealCards();
        table::seat(3, 4000, 140);
        table::seat(6, 4000, 140);
        table::seat(9, 4000, 40);
        game.structure = kLimit;
        game.raiseCap = 4;
        game.bigBlind = 40;
        game.playersInHand = 3;
        game.action[3] = kActionRaise;
        street = s;
        game.handState = s == 0 ? 1 : 4;
        game.toAct[9] = 1;
        game.lastActorSeat = 3;
        pendingRaise = 0;
        game.humanActionClick(400, 250);
        // The computer seats answer the raise; when both fold, the hand is
        // settled at once and the size stays only in the human's amount text.
        if (game.handOver != 0) {
            EXPECT_STREQ(game.seatAmountText[9], s < 2 ? "40" : "80") << "street " << s;
        } else {
            EXPECT_EQ(game.bet[9], 140 + (s < 2 ? 40 : 80)) << "street " << s;
        }
    }
}

// A computer that answers the human's bet by going all-in for more (here the
// short-stack rule: a call would leave it less than a big blind) leaves
// action code 0, not a bet or raise code; the street must still wait for the
// human to call or fold instead of dealing the next card.
TEST(RaisePanelAnswer, AllInOverTheHumansBetWaitsForHisAnswer)
{
    table::reset();
    seedRandomWith(5);
    table::holds(3, "As Ah");
    table::holds(6, "2c 7d");
    table::holds(9, "9s 8s");
    table::board("Ad Kc 4h Js 3d");
    table::combine();
    table::flopRaisePanel(kNoLimit, 1170, 4000, 4000);  // calling 1140 would leave seat 3 30, under a big blind

    game.raisePanelClick(11, 330, kLowerChipRow);  // 1000 more
    game.raisePanelClick(11, 280, 350);             // OK

    ASSERT_EQ(game.bet[3], 1170);
    ASSERT_NE(game.allInRecord[3].street, 0);
    EXPECT_EQ(street, 1);             // the turn is not dealt
    EXPECT_EQ(game.handState, 4);     // the human's answer is awaited
    EXPECT_EQ(game.bet[9], 1140);
    EXPECT_GT(game.betLevel(0), game.bet[9]);
}
