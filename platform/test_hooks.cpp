// The test hooks' state.
#include "platform/test_hooks.h"
#include "platform/bitmap.h"

namespace platform {

TestHooks& hooks()
{
    // Built on the first call, so code that runs during static initialisation can use it too.
    static TestHooks h;
    return h;
}

std::vector<LogEntry> TestHooks::entries(LogKind kind) const
{
    std::vector<LogEntry> out;
    for (const LogEntry& e : log_)
        if (e.kind == kind)
            out.push_back(e);
    return out;
}

std::optional<Answer> TestHooks::takeAnswer()
{
    if (answers_.empty())
        return std::nullopt;
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<std::uint32_t> TestHooks::nextTick()
{
    if (!ticks_)
        return std::nullopt;
    // The value from before the step is returned: injectTicks(0, 100) gives 0, then 100, then 200.
    const std::uint32_t now = *ticks_;
    *ticks_ += tickStep_;
    return now;
}

void TestHooks::reset()
{
    log_.clear();
    // Logging comes back on even after setLogging(false).
    logging_ = true;
    answers_.clear();
    screenWidth_.reset();
    screenHeight_.reset();
    ticks_.reset();
    // setTicks leaves the step alone, so one kept here would move a clock meant to stand still.
    tickStep_ = 0;
    calendar_.reset();
    suppressShell_ = false;
    pushes_ = 0;
    duringPause_ = nullptr;
    shellResult_.reset();
    clearBitmapCache();   // a test may have changed folder or pictures
}

} // namespace platform
