// The tick counter, calendar clock and pause, real and injected.
#include "scratch_folder.h"

#include "platform/clock.h"

#include <sys/resource.h>

#include <chrono>

using namespace platform;

using ClockTest = ScratchFolder;

TEST_F(ClockTest, InjectedTicksMoveOnByThemselvesSoBusyWaitsEndAtOnce)
{
    hooks().injectTicks(1000, 7);
    EXPECT_EQ(tickCount(), 1000u);
    EXPECT_EQ(tickCount(), 1007u);
    hooks().injectTicks(0xFFFFFFF0u, 10);   // the wait crosses the counter's wrap
    pauseFor(15000);
    const auto pauses = hooks().entries(LogKind::Pause);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].value, 15000);
    // The start read, then reads until 1501 x 10 ms > 15000: the next read is the 1502nd.
    EXPECT_EQ(tickCount(), 0xFFFFFFF0u + 10u * 1502u);
}

TEST_F(ClockTest, ZeroLengthWaitStillWaitsForTheCounterToMove)
{
    hooks().injectTicks(50, 1);
    pauseFor(0);
    EXPECT_EQ(tickCount(), 52u);   // read at 50, then 51 > 0 ends it
}

// The game waits by sleeping: a real pause costs the process next to no CPU.
TEST_F(ClockTest, RealPauseLastsItsLengthAndSleeps)
{
    const auto cpuSeconds = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    const double cpuBefore = cpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    pauseFor(200);
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    EXPECT_GT(wall, std::chrono::milliseconds(200));
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.05);
}

TEST_F(ClockTest, RealCounterAndCalendarAdvance)
{
    const std::uint32_t a = tickCount();
    pauseFor(3);
    EXPECT_GT(std::uint32_t(tickCount() - a), 3u);
    EXPECT_NEAR(double(calendarSeconds()), double(std::time(nullptr)), 2.0);
    hooks().injectCalendar(1234567);
    EXPECT_EQ(calendarSeconds(), 1234567);
}
