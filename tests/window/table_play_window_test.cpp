/*
 * Plays poker hands by clicking the table and moving the form's controls, then checks the game's
 * fields, the chip total and the platform log. A test starts play, may choose a betting structure,
 * waits for the human's turn if it needs one, and reads the state right after each click. The
 * human is seat 9. Hand state 5 means that the hand is over, lower states that it is in play, and
 * 10 or 11 that the raise panel is open. Rare situations, such as an empty stack, are reached by
 * writing the game's fields between clicks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/raise_panel.h"
#include "presentation/window_state.h"
#include "hand_clicks.h"
#include "window_session.h"

using namespace buttons;
using namespace hand_clicks;

namespace {

// Both states lie above 5, so a check for handState below 5 fails while the panel is open,
// although the hand is not over.
bool raiseMode() { return game.handState == 10 || game.handState == 11; }

// A bet or raise of the human: on the panel a chip and OK, under Limit the
// fixed raise.
void betOrRaise(WindowSession& s)
{
    if (!panelStructure()) {
        s.clickTable(kLimitRaiseX, kLimitRaiseRow);
        return;
    }
    s.clickTable(kRaiseX, kRaiseRow);
    // The raise may be refused, for instance at the raise cap, so OK is clicked only if the panel
    // did open.
    if (raiseMode()) s.clickTable(kOkX, kOkRow);
}

}  // namespace

// The parameter is the structure's number, given to chooseStructure() and expected back in
// game.structure.
class WholeHand : public ::testing::TestWithParam<int> {};

// In each structure the human folds, checks, calls, bets and raises over a
// few hands, each hand ends, and the end-of-hand button deals the next one.
TEST_P(WholeHand, EveryActionThroughTheWindow)
{
    WindowSession s(100 + GetParam());
    s.play();
    chooseStructure(s, GetParam());
    ASSERT_EQ(game.structure, GetParam());
    // Counted once the structure is set, as the total that each finished hand must give again.
    const int chips = chipsInPlay();

    std::set<int> actions;  // the human's action codes seen after his clicks
    bool folded = false;
    // Ends once all five actions were seen, or after 24 hands. A fold comes with the fourth hand
    // at the earliest, so at least four hands are played.
    for (int hand = 0; hand < 24 && !(folded && actions.count(kActionCheck) && actions.count(kActionCall) && actions.count(kActionBet)
                                      && actions.count(kActionRaise));
         ++hand) {
        ASSERT_LT(game.handState, 5) << "hand " << hand;
        const int dealer = game.firstSeat;
        // Hands 3, 7, 11 and so on are folded at once; the others are played to the end to collect
        // the remaining actions.
        if (hand % 4 == 3) {
            fold(s);
            folded = true;
            EXPECT_EQ(game.handState, 5);
        } else {
            int triedOnStreet = -1;  // one bet or raise per street at most
            // The limit of 60 clicks turns a hand that does not finish into a failure at the check
            // below instead of an endless loop.
            for (int clicks = 0; clicks < 60 && game.handState != 5; ++clicks) {
                // Level and bet are read before the click, because the click changes them and they
                // decide how it is named: facing a higher level it is a call or raise, otherwise a
                // check or bet.
                const int level = game.betLevel(0);
                const bool owes = level > game.bet[9];
                const int before = game.bet[9];
                // After the flop a bet or raise until each was seen (the raise
                // cap may refuse one), checks and calls everywhere else.
                if (street > 0 && triedOnStreet != street && humanMustAct() && !actions.count(owes ? kActionRaise : kActionBet)) {
                    triedOnStreet = street;
                    betOrRaise(s);
                    // Counts the action only if the chips went in, a big blind or more above the
                    // old level: with a level of 40 and a big blind of 40, bet[9] must reach 80.
                    // When the click also ended the hand, lastBet[9] may show the amount instead,
                    // and the test on before makes sure that it was not there already.
                    if (game.bet[9] >= level + game.bigBlind || (game.handState == 5 && before < level + game.bigBlind
                                                                 && game.lastBet[9] >= level + game.bigBlind))
                        actions.insert(owes ? kActionRaise : kActionBet);
                } else {
                    callOrCheck(s);
                    // Seen if his bet equals the level read before the click, or if the hand ended
                    // with it.
                    if (game.bet[9] == level || game.handState == 5) actions.insert(owes ? kActionCall : kActionCheck);
                }
            }
        }
        ASSERT_EQ(game.handState, 5) << "hand " << hand;
        // With the pot paid out, the total must be back at its start: no chip was lost or created
        // by the hand.
        EXPECT_EQ(chipsInPlay(), chips) << "hand " << hand;
        s.clickTable(kNextHandX, kNextHandRow);
        EXPECT_NE(game.firstSeat, dealer) << "hand " << hand;
    }
    EXPECT_TRUE(folded);
    EXPECT_TRUE(actions.count(kActionCheck)) << "check";
    EXPECT_TRUE(actions.count(kActionCall)) << "call";
    EXPECT_TRUE(actions.count(kActionBet)) << "bet";
    EXPECT_TRUE(actions.count(kActionRaise)) << "raise";
}

// The lambda names the cases in the test report; such names may hold letters, digits and
// underscores, hence "PotLimit" without a space.
INSTANTIATE_TEST_SUITE_P(Structures, WholeHand, ::testing::Values(kLimit, kPotLimit, kNoLimit),
                         [](const auto& info) { return std::string(info.param == kLimit      ? "Limit"
                                                                   : info.param == kPotLimit ? "PotLimit"
                                                                                             : "NoLimit"); });

// Used by the TEST_P below. The plain TESTs of the same suite name derive from testing::Test and
// have no parameter.
class RaisePanelWindow : public ::testing::TestWithParam<int> {};

// The pot button on the open panel, then OK: the human puts in the amount to
// match and the pot-sized raise, cut to the largest raise allowed.
TEST_P(RaisePanelWindow, PotButtonThenOkRaisesByThePot)
{
    WindowSession s(7);
    s.play();
    chooseStructure(s, GetParam());
    waitForHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
    s.clickTable(kRaiseX, kRaiseRow);
    ASSERT_TRUE(raiseMode());
    EXPECT_TRUE(s.form().TrackBar1.visible());
    const int level = game.betLevel(0);
    // Pot Limit: the pot once his call is in, every chip bet plus what he owes.
    int bets = 0;
    for (int b : game.bet) bets += b;
    // For Pot Limit with blinds of 20 and 40 as the only bets and nothing yet from the human, this
    // is 60 + 40 - 0 = 100, and his whole bet becomes 40 + 100 = 140.
    const int expected = GetParam() == kNoLimit ? game.pot : bets + level - game.bet[9];
    s.clickTable(kPotX, kPotRow);
    EXPECT_EQ(pendingRaise, expected);
    // spriteFrame is 7 just for the maxRaise() call and is set to 1 before the OK click, so that
    // click does not run with 7.
    spriteFrame = 7;
    const int limit = game.maxRaise();
    spriteFrame = 1;
    s.clickTable(kOkX, kOkRow);
    EXPECT_FALSE(raiseMode());
    // The raise is cut to the limit first and the whole bet to the stack second; stack[9] bounds
    // everything he has bet, not just the chips added now.
    EXPECT_EQ(game.bet[9], std::min(game.stack[9], level + std::min(expected, limit)));
}

INSTANTIATE_TEST_SUITE_P(Structures, RaisePanelWindow, ::testing::Values(kPotLimit, kNoLimit),
                         [](const auto& info) { return std::string(info.param == kPotLimit ? "PotLimit" : "NoLimit"); });

TEST(RaisePanelWindow, SliderMoveOpensThePanelWithItsRoundedAmount)
{
    WindowSession s(8);
    s.play();
    waitForHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
    ASSERT_TRUE(s.form().TrackBar1.visible());
    // Moving the slider opens the panel by itself, without a click on the raise button.
    s.form().TrackBar1.setPosition(2345);
    EXPECT_TRUE(raiseMode());
    s.clickTable(kOkX, kOkRow);
    EXPECT_FALSE(raiseMode());
    EXPECT_GT(game.bet[9], game.bigBlind);
}

TEST(TableWindow, EndOfHandButtonDoesNothingBeforeTheHandIsOver)
{
    WindowSession s(9);
    s.play();
    fold(s);
    ASSERT_EQ(game.handState, 5);
    const int dealer = game.firstSeat;
    s.clickTable(kNextHandX, kNextHandRow);
    ASSERT_LT(game.handState, 5);
    EXPECT_NE(game.firstSeat, dealer);
}

TEST(TableWindow, HumanOutOfChipsBuysInAgain)
{
    WindowSession s(10);
    s.play();
    fold(s);
    ASSERT_EQ(game.handState, 5);
    game.stack[9] = 0;
    game.bet[9] = 0;
    // Cleared so that the pictures and pauses found below come from the next click.
    platform::hooks().clearLog();
    s.clickTable(kNextHandX, kNextHandRow);
    bool sorry = false;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw))
        sorry = sorry || e.name == "sorry.bmp";
    EXPECT_TRUE(sorry);
    EXPECT_GE(platform::hooks().entries(platform::LogKind::Pause).size(), 4u);
    for (int seat = 0; seat < 10; ++seat)
        if (!game.seatEmpty[seat]) {
            // Every occupied seat is back at the initial stake, so the buy-in restarts the whole
            // table and not just the human's stack.
            EXPECT_EQ(game.stack[seat], game.initialStake) << seat;
        }
    EXPECT_LT(game.handState, 5);
}

TEST(TableWindow, SpeedGaugeAndSoundIconInTheLargeLayout)
{
    WindowSession s(11);
    s.play();
    ASSERT_EQ(gameSpeed, 24);
    s.click(960, 540);  // the gauge's upper part
    EXPECT_EQ(gameSpeed, 28);
    s.click(960, 660);  // its lower part
    EXPECT_EQ(gameSpeed, 23);
    ASSERT_EQ(soundOn, 0);
    // The icon must be drawn by the coming click, not by an earlier painting.
    platform::hooks().clearLog();
    s.click(960, 485);  // the sound icon
    EXPECT_EQ(soundOn, 1);
    EXPECT_EQ(soundResult, 1);
    bool icon = false;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw))
        icon = icon || e.name == "grobel.bmp";
    EXPECT_TRUE(icon);
    s.click(960, 485, platform::MouseButton::Right);
    EXPECT_EQ(soundOn, 0);
}

TEST(TableWindow, SoundIconOfNarrowScreens)
{
    WindowSession s(12, 800, 600);
    s.play();
    ASSERT_EQ(layoutOffsetY, 0);
    s.clickTable(700, 360);
    EXPECT_EQ(soundOn, 1);
}

TEST(TableWindow, RightClickActsAsALeftClick)
{
    WindowSession s(13);
    s.play();
    ASSERT_LT(game.handState, 5);
    // With the human out, the rest of the hand is played within this click, so state 5 is reached
    // without waiting.
    s.clickTable(kFoldX, kFoldRow, platform::MouseButton::Right);
    EXPECT_EQ(game.handState, 5);
    EXPECT_EQ(game.outOfBetting[9], 1);
}

TEST(TableWindow, StructureBoxesSwitchAndKeepOrSetTheBlinds)
{
    WindowSession s(14);
    s.play();
    chooseStructure(s, 1);
    EXPECT_EQ(game.structure, kLimit);
    EXPECT_EQ(game.raiseCap, 4);
    EXPECT_FALSE(s.form().TrackBar1.visible());
    s.form().Stak1.click();  // big blind 20 from the next game on
    EXPECT_EQ(game.bigBlind, 20);
    // The change to No Limit brings its own blinds: the 20 chosen under Limit gives way to 40, and
    // the stake of 4000 is a hundred big blinds.
    chooseStructure(s, 3);
    EXPECT_EQ(game.structure, kNoLimit);
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(game.raiseCap, 999);
    EXPECT_EQ(game.initialStake, 4000);
}

TEST(TableWindow, BlindButtonRaisesTheSliderMinimum)
{
    WindowSession s(15);
    s.play();
    s.form().Stak3.click();
    EXPECT_EQ(game.bigBlind, 100);
    // The slider's lower end follows the big blind, and its position may not be left below that
    // end.
    EXPECT_EQ(s.form().TrackBar1.minimum(), 100);
    EXPECT_GE(s.form().TrackBar1.position(), 100);
}

TEST(RaisePanelWindow, SliderMoveWhenTheCallTakesEveryChipIsACall)
{
    WindowSession s(16);
    s.play();
    waitForHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
    ASSERT_TRUE(s.form().TrackBar1.visible());
    game.stack[9] = game.betLevel(0);  // matching the bet takes all he has
    // The move is relative to the current position. With nothing left beyond the call, it must not
    // open a raise but put in the whole stack and record the all-in.
    s.form().TrackBar1.setPosition(s.form().TrackBar1.position() + 500);
    EXPECT_EQ(game.bet[9], game.stack[9]);
    EXPECT_NE(game.allInRecord[9].street, 0);
    EXPECT_EQ(game.handState, 5);  // the hand plays itself out
}
