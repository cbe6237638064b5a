// The pause divided by the game speed, the speed commands and their gauge,
// the sound switch and the bet sounds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/pause_and_sound.h"
#include "presentation/sounds.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

// Runs the pause, the speed and sound commands and the sound calls against injected ticks and a
// logged platform, then compares the globals and the log with worked values. Speed, sound switch
// and sound result are shared globals, so a test sets the ones it depends on or relies on the
// set-up, which leaves the sound off. The pause lengths have a fixture of their own that prepares
// the table without filling it.
class PaceAndSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

struct PauseCase {
    const char* name;
    int speed;
    unsigned ticks;
    // Decides whether the pause survives the skip flag: with skip set, 30000 returns at once while
    // 29333 still waits its full length.
    int marker;
    int skip;
    int waitedMs;  // -1: returned at once
};

class PauseLength : public ::testing::TestWithParam<PauseCase> {
protected:
    void SetUp() override { table::drawingTable(); }
};

TEST_P(PauseLength, IsTicksTimesFiveHundredOverTheSpeed)
{
    const PauseCase& c = GetParam();
    gameSpeed = c.speed;
    skipDelays = c.skip;
    platform::hooks().injectTicks(5000, 1);  // one millisecond per read
    game.pause(c.ticks, c.marker);
    const auto waits = screen_log::pauses();
    // Returning at once leaves no wait in the log, which differs from a pause of zero ticks: that
    // one is logged with length 0.
    if (c.waitedMs < 0) {
        EXPECT_TRUE(waits.empty());
        return;
    }
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0], c.waitedMs);
}

// 30 ticks at speed 24 give 30 * 500 / 24 = 625 ms, and at 598 the 25.08 is cut to 25. Speed 0
// cannot be a divisor; its 1500 ms is what a speed of 10 would give.
INSTANTIATE_TEST_SUITE_P(Cases, PauseLength,
                         ::testing::Values(PauseCase{"PlayingSpeed", 24, 30, 30000, 0, 625},
                                           PauseCase{"FastestSpeed", 598, 30, 30000, 0, 25},
                                           PauseCase{"NoGameRunning", 0, 30, 30000, 0, 1500},
                                           PauseCase{"ZeroTicks", 24, 0, 30000, 0, 0},
                                           PauseCase{"SkippedAtHandEnd", 24, 30, 30000, 1, -1},
                                           PauseCase{"EndOfHandMarkerWaits", 24, 30, 29333, 1, 625}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaceAndSound, PauseWaitsOnTheTickCounterUntilPastItsLength)
{
    gameSpeed = 24;
    // The counter passes zero on the third step of 100. Start plus 625 wraps to 369, so comparing
    // the raw counter with that end would finish the wait at once; the elapsed time has to be an
    // unsigned difference.
    platform::hooks().injectTicks(0xFFFFFF00u, 100);  // across the counter's wrap
    game.pause(30, 30000);
    // 625 ms in 100 ms steps: the wait ends at the first read past 625.
    EXPECT_EQ(screen_log::pauses(), (std::vector<int>{625}));
}

TEST_F(PaceAndSound, SpeedUpAndDownFollowTheirFifths)
{
    // Each step is a fifth of the current speed, rounded down: 24 + 4 = 28, then 28 + 5 = 33.
    const int up[] = {28, 33, 39, 46, 55, 66, 79, 94, 112};
    gameSpeed = 24;
    for (int expected : up) {
        speedUp();
        EXPECT_EQ(gameSpeed, expected);
    }
    // Below 5 a fifth rounds down to 0, so the step is at least 1, and the repeated last value
    // shows that the speed stops at 1.
    const int down[] = {20, 16, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1};
    gameSpeed = 24;
    for (int expected : down) {
        speedDown();
        EXPECT_EQ(gameSpeed, expected);
    }
}

TEST_F(PaceAndSound, SpeedStaysWithinItsBounds)
{
    // The upper bound is 598: 499 + 99 just reaches it, and from 598 a further fifth would give
    // 717, so the speed stays.
    const int cases[][3] = {
        // start, after speed up, after speed down
        {499, 598, 400}, {598, 598, 479}, {4, 5, 3}, {5, 6, 4}, {10, 12, 8}, {9, 10, 8}, {2, 3, 1}, {1, 2, 1},
    };
    for (const auto& c : cases) {
        gameSpeed = c[0];
        speedUp();
        EXPECT_EQ(gameSpeed, c[1]) << "up from " << c[0];
        gameSpeed = c[0];
        speedDown();
        EXPECT_EQ(gameSpeed, c[2]) << "down from " << c[0];
    }
}

TEST_F(PaceAndSound, GaugeBarHeightFollowsTheSpeed)
{
    // The heights fit 6 plus four thirds of the speed, rounded up: 24 gives 6 + 32 = 38 and 10
    // gives 20. From 72 on the bar is full at 102. The bottom stays at 500, so only the top edge
    // moves.
    const int cases[][2] = {{0, 6}, {10, 20}, {24, 38}, {72, 102}, {598, 102}};
    for (const auto& c : cases) {
        screen_log::clearLog();
        gameSpeed = c[0];
        game.drawImage(747, 0, 0, 0);
        const auto bar = screen_log::pictures("lin.bmp");
        ASSERT_EQ(bar.size(), 1u);
        EXPECT_EQ(bar[0].dest.height(), c[1]) << "speed " << c[0];
        EXPECT_EQ(bar[0].dest.bottom, 500);
        EXPECT_EQ(bar[0].dest.left, 759);
        EXPECT_EQ(bar[0].dest.width(), 7);
    }
}

TEST_F(PaceAndSound, SpeedDownDrawsTheFrameBeforeTheShorterBar)
{
    gameSpeed = 24;
    speedDown();
    const auto drawn = screen_log::pictures();
    ASSERT_EQ(drawn.size(), 2u);
    // The order matters because the bar for speed 20 is shorter than the one for 24: the frame has
    // to cover the old bar first, and drawn last it would hide the new one.
    EXPECT_EQ(drawn[0].file, "knp38.bmp");
    EXPECT_EQ(drawn[1].file, "lin.bmp");
}

TEST_F(PaceAndSound, CommandsDoNothingOnTheStartScreen)
{
    startScreenShown = 1;
    gameSpeed = 24;
    speedUp();
    speedDown();
    switchSound();
    EXPECT_EQ(gameSpeed, 24);
    EXPECT_EQ(soundOn, 0);
    EXPECT_TRUE(platform::hooks().log().empty());
}

TEST_F(PaceAndSound, SoundSwitchSetsTheResultAndDrawsItsIcon)
{
    switchSound();
    EXPECT_EQ(soundOn, 1);
    EXPECT_EQ(soundResult, 1);
    switchSound();
    EXPECT_EQ(soundOn, 0);
    EXPECT_EQ(soundResult, 0);
    const auto icons = screen_log::pictures();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].file, "grobel.bmp");
    EXPECT_EQ(icons[0].x, 755);
    EXPECT_EQ(icons[1].file, "grobelof.bmp");
}

TEST_F(PaceAndSound, WithSoundOffNoSoundIsPlayed)
{
    // Starts at 1 so that a result left alone can be told from one reset to 0.
    soundResult = 1;
    for (const SoundEntry& e : soundTable) playSound(e.event);
    game.playBetSound(5);
    EXPECT_TRUE(screen_log::sounds().empty());
    EXPECT_EQ(soundResult, 1);
}

TEST_F(PaceAndSound, BetSoundDependsOnTheSeat)
{
    soundOn = 1;
    // Seats 0 and 2 share one sound and seats 3, 5 and 8 the other; the log keeps the order of the
    // calls.
    for (int n : {0, 2, 3, 8, 5}) game.playBetSound(n);
    EXPECT_EQ(screen_log::sounds(),
              (std::vector<std::string>{"open.wav", "open.wav", "bmbm2.wav", "bmbm2.wav", "bmbm2.wav"}));
}

TEST_F(PaceAndSound, EverySoundPlaysItsFileInItsMode)
{
    soundOn = 1;
    for (const SoundEntry& e : soundTable) {
        screen_log::clearLog();
        playSound(e.event);
        const auto& log = platform::hooks().log();
        ASSERT_EQ(log.size(), 1u) << e.file;
        const platform::LogEntry& played = log.back();
        EXPECT_EQ(played.name, e.file);
        // A sound that is waited for is logged with 0, one that plays on in the background with 1.
        EXPECT_EQ(played.value, e.wait ? 0 : 1);
        // The result follows what the platform reported for this very call, so the check holds
        // whether or not the file could be played.
        EXPECT_EQ(soundResult, played.extra == "played" ? 1 : 0);
    }
}

}  // namespace
