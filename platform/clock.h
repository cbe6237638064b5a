#pragma once
// The millisecond tick counter, calendar seconds and the game's pause.
//
//   std::uint32_t start = platform::tickCount();
//   platform::pauseFor(625);   // pushes the canvas, then sleeps; no input taken
//
// Tests inject both clocks (test_hooks.h); an injected tick counter can move
// on by itself at every read so that pauses end at once.
#include <cstdint>
#include <ctime>

namespace platform {

std::uint32_t tickCount();          // wraps after 49.7 days, like GetTickCount
std::time_t calendarSeconds();      // like time(nullptr)

// Pushes the canvas to the screen, logs the pause, then waits until the tick
// counter shows more than `milliseconds` passed (unsigned difference, so a
// wrap does no harm). On the real clock the thread sleeps meanwhile; an
// injected counter is read until it has moved on far enough. Handles no
// window event: clicks made meanwhile are dropped once the handler returns
// (application.h).
void pauseFor(std::uint32_t milliseconds);

} // namespace platform
