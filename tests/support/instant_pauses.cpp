// Every test starts with a tick counter that moves on by a second at each
// read, so the game's pauses end at once and no test waits in real time.
// A test that wants the real clock or its own steps injects them itself.
#include <gtest/gtest.h>

#include "platform/test_hooks.h"

namespace {

class InstantPauses : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { platform::hooks().injectTicks(0, 1000); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new InstantPauses);
    return true;
}();

}  // namespace
