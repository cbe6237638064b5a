#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "window_session.h"

using namespace buttons;

namespace {

bool humanMustAct() { return game.handState != 5 && game.toAct[9] && !game.outOfBetting[9]; }

void toHumansTurn(WindowSession& s)
{
    s.play();
    ASSERT_TRUE(s.waitForHumansTurn());
}

// Clicks the "player" makes at the game's first pause after the next click.
void clickDuringTheNextPause(WindowSession& s, std::vector<std::pair<int, int>> tableClicks,
                             std::vector<std::pair<int, int>> windowClicks = {})
{
    platform::hooks().setDuringPause([&s, tableClicks, windowClicks] {
        platform::hooks().setDuringPause(nullptr);
        for (auto [x, row] : tableClicks) s.postClickTable(x, row);
        for (auto [x, y] : windowClicks) platform::simulate::postClickAt(s.form(), x, y);
    });
}

}  // namespace

// An impatient click on the fold button while the computers answer the
// human's call is not replayed on the next street's buttons: the hand goes
// on with the human in it, waiting for his decision.
TEST(LateClicks, ClicksOnTheTableMadeWhileTheGameActsAreDropped)
{
    WindowSession s(41);
    toHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
    clickDuringTheNextPause(s, {{kFoldX, kFoldRow}, {kFoldX, kFoldRow}, {kRaiseX, kRaiseRow}});
    const int streetBefore = street;
    s.clickTable(kCallX, kCallRow);
    ASSERT_TRUE(platform::hooks().entries(platform::LogKind::Pause).size() > 0);
    EXPECT_EQ(game.outOfBetting[9], 0) << "street " << streetBefore << " to " << street;
    EXPECT_NE(game.handState, 10);
    EXPECT_NE(game.handState, 11);
}

// The speed gauge and the sound icon still answer a click made meanwhile.
TEST(LateClicks, SpeedGaugeAndSoundIconStillCount)
{
    WindowSession s(42);
    toHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
    ASSERT_EQ(gameSpeed, 24);
    ASSERT_EQ(soundOn, 0);
    clickDuringTheNextPause(s, {{kFoldX, kFoldRow}}, {{960, 540}, {960, 485}});  // gauge's upper part, sound icon
    s.clickTable(kCallX, kCallRow);
    EXPECT_EQ(gameSpeed, 28);
    EXPECT_EQ(soundOn, 1);
    EXPECT_EQ(game.outOfBetting[9], 0);
}

// Menu keys pressed meanwhile are handled afterwards.
TEST(LateClicks, MenuKeysStillCount)
{
    WindowSession s(43);
    toHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
    platform::hooks().setDuringPause([&s] {
        platform::hooks().setDuringPause(nullptr);
        platform::simulate::postKey(s.form(), "F5");
        platform::simulate::postKey(s.form(), "F5");
    });
    s.clickTable(kCallX, kCallRow);
    EXPECT_EQ(gameSpeed, 33);  // 24, 28, 33
}
