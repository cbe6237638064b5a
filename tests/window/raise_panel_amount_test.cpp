#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "platform/test_hooks.h"
#include "presentation/raise_panel.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "window_session.h"

using namespace buttons;

namespace {

constexpr int kLowerChipRow = 290;  // 200, 500, 1000, 2000

// The amount the panel's value box shows now: the last number written on
// it since the box picture was last drawn, -1 for an empty box.
int boxAmount()
{
    int amount = -1;
    for (const platform::LogEntry& e : platform::hooks().log()) {
        const bool onBox = (e.x == 393 + layoutOffsetX && e.y == 325 + layoutOffsetY)
                           || (e.x == 391 + layoutOffsetX && e.y == 322 + layoutOffsetY);
        if (e.kind == platform::LogKind::Draw && e.name == "bet3__.bmp") amount = -1;
        if (e.kind == platform::LogKind::Text && onBox) amount = std::atoi(e.name.c_str());
    }
    return amount;
}

int plateAmount() { return screen_log::humanPlate(2 * seatSpacing, 394 + layoutOffsetLow).amount; }

// From a fresh No Limit table to the human's turn with the raise panel open
// on an amount chosen with the chip buttons.
void openPanelWithChips(WindowSession& s)
{
    s.play();
    ASSERT_TRUE(s.waitForHumansTurn());
    s.clickTable(kRaiseX, kRaiseRow);
    ASSERT_TRUE(game.handState == 10 || game.handState == 11);
    s.clickTable(330, kLowerChipRow);  // 1000 more
}

void expectOkBetsTheBoxAmount(WindowSession& s, const char* what)
{
    const int shown = boxAmount();
    ASSERT_GT(shown, game.bigBlind) << what;
    const int level = game.betLevel(0);
    const int before = game.bet[9];
    s.clickTable(kOkX, kOkRow);
    // A bet nobody calls ends the hand at once; the bets then stand as the
    // seats' last bets.
    const int putIn = game.handState == 5 ? game.lastBet[9] : game.bet[9];
    ASSERT_GT(putIn, before) << what;
    EXPECT_EQ(putIn - level, shown) << what;
}

}  // namespace

// A repaint while the panel is up (an expose of the window) keeps the amount
// chosen: OK bets what the box shows, not a big blind.
TEST(RaisePanelAmount, RepaintKeepsTheChosenAmount)
{
    WindowSession s(37);
    openPanelWithChips(s);
    const int chosen = boxAmount();
    s.form().invalidate();
    s.idle();
    EXPECT_EQ(boxAmount(), chosen);
    expectOkBetsTheBoxAmount(s, "after an expose");
}

// A resize hides and shows the slider again; the chosen amount stays.
TEST(RaisePanelAmount, ResizeKeepsTheChosenAmount)
{
    WindowSession s(32, 1280, 1024);
    openPanelWithChips(s);
    const int chosen = boxAmount();
    platform::simulate::resizeByUser(s.form(), 1100, 780);
    s.idle();
    EXPECT_EQ(boxAmount(), chosen);
    expectOkBetsTheBoxAmount(s, "after a resize");
}

// Moving the slider shows the new amount at once, in the box and on the
// plate, and OK bets exactly that.
TEST(RaisePanelAmount, SliderMoveShowsAndBetsTheNewAmount)
{
    WindowSession s(33);
    openPanelWithChips(s);
    s.form().TrackBar1.setPosition(2345);
    const int first = boxAmount();
    EXPECT_EQ(plateAmount(), first);
    s.form().TrackBar1.setPosition(1530);
    const int second = boxAmount();
    EXPECT_NE(second, first);
    EXPECT_EQ(plateAmount(), second);
    expectOkBetsTheBoxAmount(s, "after two slider moves");
}

// The plate as the computer seats find it when they come to answer the
// human's bet: a call all-in of theirs may end the hand at once.
class PlateAtTheAnswer : public opponents::LoopObserver {
public:
    PlateAtTheAnswer() { opponents::loopObserver = this; }
    ~PlateAtTheAnswer() override { opponents::loopObserver = nullptr; }
    void loopEntered(const Game& g, int) override
    {
        if (taken) return;
        taken = true;
        plate = screen_log::humanPlate(2 * seatSpacing, 394 + layoutOffsetLow);
        bet = g.bet[9];
        behind = g.stack[9] - g.bet[9];
    }
    bool taken = false;
    screen_log::Plate plate;
    int bet = 0, behind = 0;
};

// The all-in button raises by the largest raise, which stops at the richest
// opponent's chips: with chips still behind him the plate reads RAISE and
// the amount he put in, never ALL-IN.
TEST(RaisePanelAmount, AllInButtonShortOfHisStackIsLabelledARaise)
{
    WindowSession s(46);
    s.play();
    ASSERT_TRUE(s.waitForHumansTurn());
    game.stack[9] = 12000;  // richer than every opponent
    s.clickTable(kRaiseX, kRaiseRow);
    ASSERT_TRUE(game.handState == 10 || game.handState == 11);
    const int level = game.betLevel(0);
    platform::hooks().clearLog();
    PlateAtTheAnswer answer;
    s.clickTable(420, kPotRow);  // all-in
    ASSERT_TRUE(answer.taken) << "the computer seats answer his raise";
    ASSERT_GT(answer.behind, 0);
    ASSERT_GT(answer.bet, level);

    EXPECT_NE(answer.plate.cell, 6);
    EXPECT_EQ(answer.plate.amount, answer.bet - level);
}
