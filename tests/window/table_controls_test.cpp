#include <gtest/gtest.h>

#include <cstdio>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "window_session.h"

using namespace buttons;

namespace {

struct AutosaveCleanup {
    explicit AutosaveCleanup(const char* file) : name(file) { std::remove(name); }
    ~AutosaveCleanup() { std::remove(name); }
    const char* name;
};

}  // namespace

// The restore path shows the frame around the tactic slider and the blind
// buttons; it lies beneath them and takes none of their clicks.
TEST(TableControls, FrameOfTheRestorePathTakesNoClick)
{
    AutosaveCleanup cleanup("hBevan.lft");
    {
        WindowSession first(51);
        first.form().Edit1.setText("Bevan");
        first.play();
        ASSERT_TRUE(first.waitForHumansTurn());
        first.form().close();  // the autosave
    }
    WindowSession s(52);
    s.form().Edit1.setText("Bevan");
    platform::hooks().scriptAnswer(platform::Answer::Ok);
    s.play();
    ASSERT_TRUE(s.form().Bevel1.visible());

    // The tactic slider and the blind buttons inside the frame.
    platform::TrackBar& tactic = s.form().TrackBar2;
    const int before = tactic.position();
    s.click(tactic.left() + tactic.width() - 3, tactic.top() + 2);  // on its groove
    EXPECT_GT(tactic.position(), before);
    platform::Button& stak1 = s.form().Stak1;
    s.click(stak1.left() + stak1.width() / 2, stak1.top() + stak1.height() / 2);
    EXPECT_EQ(game.bigBlind, 20);
}

// Dragged smaller than its layout, the window stops at the layout's size:
// the human's cards, his stack and the controls stay inside. On a wide
// screen that is the large layout play opens, whose five seat columns and
// chip piles need 1000 x 750.
TEST(TableControls, WindowIsNoSmallerThanTheBaseLayout)
{
    const struct {
        int screenW, screenH, width, height;
    } cases[] = {{1024, 768, 1000, 750}, {800, 600, 800, 592}};
    for (const auto& [screenW, screenH, width, height] : cases) {
        WindowSession s(53, screenW, screenH);
        s.play();
        platform::simulate::resizeByUser(s.form(), 500, 380);
        s.idle();
        EXPECT_EQ(s.form().width(), width) << screenW;
        EXPECT_EQ(s.form().height(), height) << screenW;
        EXPECT_GE(s.form().clientHeight(), 431 + 96) << screenW;  // the human's cards' bottom edge
        EXPECT_GE(s.form().clientWidth(), 792) << screenW;
    }
}

// In the base layout a top-row seat's bet coins are drawn where its label
// plate, drawn after them, leaves them visible.
TEST(TableControls, TopRowBetCoinsStayVisibleInTheBaseLayout)
{
    WindowSession s(54, 800, 600);
    s.play();
    ASSERT_EQ(layoutOffsetX, 0);
    int coinsSeen = 0;
    for (int clicks = 0; clicks < 40 && coinsSeen < 3; ++clicks) {
        platform::hooks().clearLog();
        if (game.handState == 5) s.clickTable(kNextHandX, kNextHandRow);
        else s.clickTable(kCallX, kCallRow);
        const auto& log = platform::hooks().log();
        for (std::size_t i = 0; i < log.size(); ++i) {
            const platform::LogEntry& coin = log[i];
            if (coin.kind != platform::LogKind::Draw || coin.name != "coin.bmp" || coin.y > 200) continue;
            ++coinsSeen;
            for (std::size_t j = i + 1; j < log.size(); ++j) {
                const platform::LogEntry& plate = log[j];
                if (plate.kind != platform::LogKind::Draw || plate.name != "alm.bmp") continue;
                const bool overlaps = coin.x < plate.x + plate.source.width() && plate.x < coin.x + coin.source.width()
                                      && coin.y < plate.y + plate.source.height()
                                      && plate.y < coin.y + coin.source.height();
                EXPECT_FALSE(overlaps) << "coin at " << coin.x << "," << coin.y << " under the plate at " << plate.x
                                       << "," << plate.y;
            }
        }
    }
    EXPECT_GT(coinsSeen, 0);
}
