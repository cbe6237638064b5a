// Whole seeded hands leave the same pixels on the table at every pause the
// table is looked at, whether each drawing is carried out as it comes or
// kept until its pixels are wanted (and what later drawings cover is left
// out): the player sees the same table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/globals.h"
#include "platform/canvas.h"
#include "platform/test_hooks.h"
#include "support/headless_table.h"

namespace {

using headless::HumanScript;
using headless::TableConfig;

struct Look {
    const char* when;
    int everyPause;   // look at every n-th pause or click; 0: only when a hand ends
};

// The pixels of the table at each look, over `hands` hands of one seed. The
// window shows the table at every pause and when a click has been handled;
// the hands keep the game's own pauses (which end at once here).
std::vector<std::uint64_t> looksAtTheTable(const TableConfig& config, std::uint32_t seed, int hands, Look look,
                                           bool drawAtOnce)
{
    platform::Canvas& canvas = platform::mainCanvas();
    canvas.setDrawingAtOnce(drawAtOnce);
    canvas.setBackground(platform::colours::green);
    canvas.clear();
    std::vector<std::uint64_t> seen;
    int pauses = 0;
    const auto atPause = [&] {
        if (look.everyPause > 0 && ++pauses % look.everyPause == 0) seen.push_back(canvas.fingerprint());
    };
    {
        headless::Table table(config, seed);
        // Before and after every click. A table set up afresh forgets the
        // pause watcher: set it again each time.
        table.watchEveryStep([&] {
            platform::hooks().setDuringPause(atPause);
            skipDelays = 0;
            atPause();
        });
        for (int h = 0; h < hands; ++h) {
            platform::hooks().setDuringPause(atPause);
            table.playHand();
            seen.push_back(canvas.fingerprint());
        }
    }
    platform::hooks().setDuringPause(nullptr);
    canvas.setDrawingAtOnce(false);
    return seen;
}

}  // namespace

TEST(KeptDrawingPixels, EveryLookAtSeededHandsShowsThePixelsOfDrawingAtOnce)
{
    const Look looks[] = {{"every pause", 1}, {"every seventh pause", 7}, {"hand ends only", 0}};
    constexpr int kHands = 4;
    std::size_t compared = 0;
    for (int structure = 1; structure <= 3; ++structure)
        for (const Look& look : looks)
            for (std::uint32_t seed : {11u, 12u, 13u}) {
                TableConfig config;
                config.seats = 10;
                config.structure = structure;
                config.raiseCap = structure == 1 ? 4 : 999;
                config.human = HumanScript::RandomLegal;
                SCOPED_TRACE(config.describe() + ", looked at " + look.when + ", seed " + std::to_string(seed));
                const std::vector<std::uint64_t> kept = looksAtTheTable(config, seed, kHands, look, false);
                const std::vector<std::uint64_t> atOnce = looksAtTheTable(config, seed, kHands, look, true);
                if (look.everyPause == 1) {
                    EXPECT_GT(kept.size(), std::size_t(5 * kHands));
                }
                ASSERT_EQ(kept.size(), atOnce.size());
                compared += kept.size();
                for (std::size_t i = 0; i < kept.size(); ++i)
                    ASSERT_EQ(kept[i], atOnce[i]) << "look " << i;
            }
    std::printf("%zu looks compared\n", compared);
}
