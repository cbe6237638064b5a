#pragma once
// The millisecond tick counter, calendar seconds and the busy wait.
//
//   std::uint32_t start = platform::tickCount();
//   platform::busyWait(625);   // pushes the canvas, then spins; no input taken
//
// Tests inject both clocks (test_hooks.h); an injected tick counter can move
// on by itself at every read so that busy waits end at once.
#include <cstdint>
#include <ctime>

namespace platform {

std::uint32_t tickCount();          // wraps after 49.7 days, like GetTickCount
std::time_t calendarSeconds();      // like time(nullptr)

// Pushes the canvas to the screen, logs the pause, then reads the tick
// counter until more than `milliseconds` have passed (unsigned difference,
// so a wrap does no harm). Handles no window event.
void busyWait(std::uint32_t milliseconds);

} // namespace platform
