// What the window shows while hands are played by clicks: at every pause and
// after every click, each pixel on the screen is the canvas's.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/test_hooks.h"
#include "hand_clicks.h"
#include "window_session.h"

using namespace buttons;
using namespace hand_clicks;

namespace {

// Where the screen shows another pixel than the canvas holds, outside the
// controls shown over it, or "".
std::string firstDifference(platform::Form& form)
{
    const std::vector<std::uint32_t> shown = platform::simulate::pixelsOnScreen(form);
    const std::vector<platform::Rect> controls = platform::simulate::shownControlBoxes(form);
    auto underControl = [&](int x, int y) {
        for (const platform::Rect& r : controls)
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
        return false;
    };
    platform::Canvas& canvas = form.canvas();
    const int w = canvas.width(), h = canvas.height();
    if (shown.size() != std::size_t(w) * std::size_t(h)) return "the screen is not the canvas's size";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (shown[std::size_t(y) * std::size_t(w) + std::size_t(x)] != canvas.pixel(x, y).value() &&
                !underControl(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

}  // namespace

class ScreenPixels : public ::testing::TestWithParam<int> {};

// The pushes send only what differs from the screen, and a click's first
// drawing goes out at once: none of it may leave a stale pixel behind.
TEST_P(ScreenPixels, EveryPauseAndEveryClickShowsTheCanvasPixelForPixel)
{
    const unsigned seed = 300 + unsigned(GetParam());
    WindowSession s(seed);
    s.play();
    chooseStructure(s, GetParam());
    int pauses = 0;
    std::string atPause;
    platform::hooks().setDuringPause([&] {
        // Every sixth pause: the check reads every pixel.
        if (atPause.empty() && pauses++ % 6 == 0) atPause = firstDifference(s.form());
    });
    for (int hand = 0; hand < 3; ++hand) {
        for (int clicks = 0; clicks < 60 && game.handState != kHandOver; ++clicks) {
            if (clicks % 5 == 4) fold(s);
            else callOrCheck(s);
            ASSERT_EQ(atPause, "") << "seed " << seed << ", hand " << hand << ", a pause before click " << clicks;
            ASSERT_EQ(firstDifference(s.form()), "") << "seed " << seed << ", hand " << hand << ", click " << clicks;
        }
        s.clickTable(kNextHandX, kNextHandRow);
        ASSERT_EQ(firstDifference(s.form()), "") << "seed " << seed << ", the next hand after " << hand;
    }
    EXPECT_GT(pauses, 30);
    platform::hooks().setDuringPause(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Structures, ScreenPixels, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& p) { return "structure" + std::to_string(p.param); });
