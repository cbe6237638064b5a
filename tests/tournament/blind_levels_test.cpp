// Tournament blinds by the time played, and the box that announces them.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "platform/test_hooks.h"
#include "support/headless_table.h"
#include "tournament/blind_levels.h"
#include "tournament/tournament_globals.h"

namespace {

TEST(BlindLevels, LevelByElapsedSeconds)
{
    struct Case {
        long long seconds;
        int level;
    };
    constexpr Case cases[] = {{0, 0}, {299, 0}, {300, 1}, {599, 1}, {2700, 9}, {4499, 14}, {4500, 15},
                              {1'000'000'000'000, 15}, {-5, 0}};
    for (const Case& c : cases) EXPECT_EQ(blindLevelAfter(c.seconds), c.level) << c.seconds << " s";
    EXPECT_EQ(blindLevelTable[1], 60);
    EXPECT_EQ(blindLevelTable[9], 500);
    EXPECT_EQ(blindLevelTable[15], 5000);
}

class BlindLevelStep : public ::testing::Test {
protected:
    static constexpr std::time_t kStart = 1'700'000'000;

    void SetUp() override
    {
        headless::startQuietGame();
        platform::hooks().setLogging(true);
        tournamentStartTime = static_cast<int>(kStart);
        game.bigBlind = 40;
    }

    // The continue click's blind level at this many seconds into the clock;
    // the texts of the boxes it showed.
    std::vector<std::string> stepAt(long long seconds)
    {
        platform::hooks().clearLog();
        platform::hooks().injectCalendar(kStart + seconds);
        applyTournamentBlindLevel();
        std::vector<std::string> boxes;
        for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::MessageBox)) {
            EXPECT_EQ(e.extra, "New Level");
            boxes.push_back(e.name);
        }
        return boxes;
    }
};

TEST_F(BlindLevelStep, FirstLevelGoesQuietlyThenEachRiseIsAnnouncedOnce)
{
    EXPECT_TRUE(stepAt(0).empty());
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(game.blindLevel, 1);
    EXPECT_TRUE(stepAt(299).empty());

    const std::vector<std::string> first = stepAt(300);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], " \n" + std::string(30, ' ') + "New blinds:" + std::string(13, ' ') + "30/60" +
                            std::string(34, ' ') + "\n ");
    EXPECT_EQ(game.bigBlind, 60);
    EXPECT_EQ(game.blindLevel, 2);
    EXPECT_TRUE(stepAt(310).empty()) << "the same level again";

    // Two levels passed between clicks: straight to the later one, one box.
    EXPECT_EQ(stepAt(950).size(), 1u);
    EXPECT_EQ(game.bigBlind, 100);
    EXPECT_EQ(game.blindLevel, 4);

    EXPECT_EQ(stepAt(10'000'000).size(), 1u);
    EXPECT_EQ(game.bigBlind, 5000);
    EXPECT_EQ(game.blindLevel, 16);
    EXPECT_TRUE(stepAt(20'000'000).empty());
}

TEST_F(BlindLevelStep, BigBlindChangedMeanwhileIsPutBack)
{
    game.bigBlind = 200;   // the options screen during a level
    EXPECT_EQ(stepAt(400).size(), 1u);
    EXPECT_EQ(game.bigBlind, 60);

    game.bigBlind = 200;   // at level 0 it goes back without a word
    EXPECT_TRUE(stepAt(10).empty());
    EXPECT_EQ(game.bigBlind, 40);
}

}  // namespace
