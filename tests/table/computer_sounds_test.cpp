#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "platform/test_hooks.h"
#include "support/table_builder.h"

namespace {

std::vector<std::string> soundsPlayed()
{
    std::vector<std::string> names;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Sound)) names.push_back(e.name);
    return names;
}

class ComputerSounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::hooks().reset();
        platform::hooks().injectTicks(0, 1000000);
        table::computerTable(4);
        soundOn = 1;
        soundResult = 1;
    }
    void TearDown() override
    {
        soundOn = 0;
        platform::hooks().reset();
    }
};

// The action code left by the routine chooses the sound; a bet or raise by
// seats 0..2 sounds "open.wav", by seats 3..8 "bmbm2.wav".
TEST_F(ComputerSounds, ActionSoundByCodeAndSeat)
{
    struct Case {
        int seat, code;
        const char* sound;
    } cases[] = {{1, kActionFold, "pas.wav"},   {1, kActionCheck, "ping.wav"}, {1, kActionCall, "drop.wav"},
                 {2, kActionBet, "open.wav"},   {3, kActionBet, "bmbm2.wav"},  {2, kActionRaise, "open.wav"},
                 {3, kActionRaise, "bmbm2.wav"}, {1, kActionNone, nullptr}};
    for (const Case& c : cases) {
        platform::hooks().clearLog();
        game.stack[c.seat] = 1000;
        game.bet[c.seat] = 40;
        game.lastComputerAction = c.code;
        opponents::afterAction(game, c.seat);
        const std::vector<std::string> played = soundsPlayed();
        if (c.sound == nullptr) {
            EXPECT_TRUE(played.empty()) << "code " << c.code;
        } else {
            ASSERT_EQ(played.size(), 1u) << "code " << c.code << " seat " << c.seat;
            EXPECT_EQ(played[0], c.sound) << "code " << c.code << " seat " << c.seat;
        }
    }
}

// The prompt sounds when the pass ends with the human to act in hand state
// 0 or 3, not after his own action (states 1 and 4).
TEST_F(ComputerSounds, PromptOnlyBeforeTheHumanHasActed)
{
    struct Case {
        int handState, mode;
        bool prompt;
    } cases[] = {{0, 0, true}, {3, 3, true}, {1, 1, false}, {4, 4, false}};
    for (const Case& c : cases) {
        table::computerTable(2);  // seat 0 and the human
        soundOn = 1;
        soundResult = 1;
        platform::hooks().clearLog();
        game.handState = c.handState;
        game.flowMode = 0;
        game.toAct[0] = 0;  // no computer acts: only the prompt can sound
        game.computerBettingLoop(c.mode);
        const std::vector<std::string> played = soundsPlayed();
        const bool prompted = !played.empty() && played.back() == "bum.wav";
        EXPECT_EQ(prompted, c.prompt) << "hand state " << c.handState;
    }
}

// With sound off nothing is played at all.
TEST_F(ComputerSounds, SilentWithSoundOff)
{
    soundOn = 0;
    game.lastComputerAction = kActionBet;
    opponents::afterAction(game, 2);
    game.handState = 0;
    game.computerBettingLoop(0);
    EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
