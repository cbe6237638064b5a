// The bet slider's handle at the ends of its range stays inside the slider,
// clear of the panel's buttons beside it ("x8" ends two pixels into it).
#include <gtest/gtest.h>

#include <vector>

#include "platform/test_hooks.h"
#include "window_session.h"

namespace {

constexpr int kLeft = 193, kTop = 178, kWidth = 200, kHeight = 24;
constexpr int kClearColumns = 8;  // at each end: what the handle must never cover

std::vector<unsigned> endColumns(TForm1& form)
{
    std::vector<unsigned> pixels;
    for (int y = kTop; y < kTop + kHeight; ++y)
        for (int k = 0; k < kClearColumns; ++k) {
            pixels.push_back(platform::simulate::screenPixel(form, kLeft + k, y).value());
            pixels.push_back(platform::simulate::screenPixel(form, kLeft + kWidth - 1 - k, y).value());
        }
    return pixels;
}

}  // namespace

TEST(BetSliderHandle, StaysClearOfTheButtonsBesideTheSliderAtBothEnds)
{
    WindowSession session(3);
    TForm1& form = session.form();
    form.TrackBar1.setBounds(kLeft, kTop, kWidth, kHeight);
    form.TrackBar1.setRange(40, 3960);
    form.TrackBar1.hide();
    session.idle();
    const std::vector<unsigned> underneath = endColumns(form);

    form.TrackBar1.show();
    for (int position : {40, 3960}) {
        form.TrackBar1.setPosition(position);
        session.idle();
        EXPECT_EQ(endColumns(form), underneath) << "position " << position;
        EXPECT_EQ(form.TrackBar1.position(), position);
    }
}
