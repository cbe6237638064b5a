// Tick counter, calendar clock and the pause, which sleeps.
#include "platform/clock.h"
#include "platform/detail/qt_bridge.h"
#include "platform/test_hooks.h"
#include <chrono>
#include <thread>

namespace platform {

// Both clock reads take an injected value from the test hooks first and the system's otherwise,
// and the pause measures itself with the tick read, so an injected counter steers it too.
std::uint32_t tickCount()
{
    if (auto injected = hooks().nextTick())
        return *injected;
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::time_t calendarSeconds()
{
    if (auto injected = hooks().calendar())
        return *injected;
    return std::time(nullptr);
}

void pauseFor(std::uint32_t milliseconds)
{
    detail::pushCanvas();
    detail::noteWaitInHandler();
    hooks().record({LogKind::Pause, {}, 0, 0, {}, int(milliseconds)});
    hooks().runDuringPause();
    const bool realClock = !hooks().ticksInjected();
    const std::uint32_t start = tickCount();
    for (;;) {
        const std::uint32_t passed = tickCount() - start;
        if (passed > milliseconds)
            break;
        // Here passed is at most milliseconds, so the subtraction cannot wrap: with 625 asked and
        // 600 passed the thread sleeps 26, just enough to get beyond 625.
        if (realClock)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds - passed + 1));
    }
}

} // namespace platform
