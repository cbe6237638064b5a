// The tick counter, calendar clock and busy wait, real and injected.
#include "scratch_folder.h"

#include "platform/clock.h"

using namespace platform;

using ClockTest = ScratchFolder;

TEST_F(ClockTest, InjectedTicksMoveOnByThemselvesSoBusyWaitsEndAtOnce)
{
    hooks().injectTicks(1000, 7);
    EXPECT_EQ(tickCount(), 1000u);
    EXPECT_EQ(tickCount(), 1007u);
    hooks().injectTicks(0xFFFFFFF0u, 10);   // the wait crosses the counter's wrap
    busyWait(15000);
    const auto pauses = hooks().entries(LogKind::Pause);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].value, 15000);
    // The start read, then reads until 1501 x 10 ms > 15000: the next read is the 1502nd.
    EXPECT_EQ(tickCount(), 0xFFFFFFF0u + 10u * 1502u);
}

TEST_F(ClockTest, ZeroLengthWaitStillWaitsForTheCounterToMove)
{
    hooks().injectTicks(50, 1);
    busyWait(0);
    EXPECT_EQ(tickCount(), 52u);   // read at 50, then 51 > 0 ends it
}

TEST_F(ClockTest, RealCounterAndCalendarAdvance)
{
    const std::uint32_t a = tickCount();
    busyWait(3);
    EXPECT_GT(std::uint32_t(tickCount() - a), 3u);
    EXPECT_NEAR(double(calendarSeconds()), double(std::time(nullptr)), 2.0);
    hooks().injectCalendar(1234567);
    EXPECT_EQ(calendarSeconds(), 1234567);
}
