// Tick counter, calendar clock and the busy-wait pause.
#include "platform/clock.h"
#include "platform/detail/qt_bridge.h"
#include "platform/test_hooks.h"
#include <chrono>

namespace platform {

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

void busyWait(std::uint32_t milliseconds)
{
    detail::pushCanvas();
    hooks().record({LogKind::Pause, {}, 0, 0, {}, int(milliseconds)});
    const std::uint32_t start = tickCount();
    while (std::uint32_t(tickCount() - start) <= milliseconds) {
    }
}

} // namespace platform
