// Whole tournaments of every kind over many seeds, checked after every hand:
// table 0 mirrors the live seats, no chips appear or vanish, every entrant
// is counted once, nobody is out while he holds chips, no table holds more
// than its seats, the human's table stays and he never moves, the blinds
// stand at the level of the stage's clock, and every run ends. Live hands
// are played through the engine, the human by five scripts and the clock
// between 20 and 400 seconds a hand, so that a stage can reach its last
// level; quick hands stand in for them so that many more tournaments run
// down to their last table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/game.h"
#include "support/headless_tournament.h"
#include "tournament/tournament_kinds.h"

namespace {

constexpr int kMaxHands = 3000;

// The sanitizers make a hand some ten times dearer: there every kind plays
// half the live cases (taking turns, so each case still runs for five
// kinds) with one seed, and fewer quick tournaments.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
constexpr int kLiveSeeds = 1;
constexpr int kQuickSeeds = 12;
#else
constexpr bool kSanitized = false;
constexpr int kLiveSeeds = 2;
constexpr int kQuickSeeds = 40;
#endif

struct SweepCase {
    headless::HumanScript human;
    int tactic;
    int screenWidth;
    int secondsPerHand;
};

// The winning scripts with slow clocks: their stages last long enough for
// the blinds to reach the top level inside one.
constexpr SweepCase kCases[] = {
    {headless::HumanScript::FoldAtOnce, 4, 1280, 40},
    {headless::HumanScript::AlwaysCall, 0, 1280, 120},
    {headless::HumanScript::RandomLegal, 10, 1280, 20},
    {headless::HumanScript::FoldAtOnce, 7, 800, 400},
    {headless::HumanScript::KnowsTheCards, 4, 1280, 400},
    {headless::HumanScript::PushAllIn, 2, 1280, 250},
    {headless::HumanScript::KnowsTheCards, 9, 800, 300},
};

// Plays the tournament as long as it can go on, stopping at a broken rule.
void playThrough(headless::TournamentConfig config, std::uint32_t seed)
{
    headless::Tournament t(config, seed);
    while (t.canPlay() && t.handsPlayed() < kMaxHands) {
        t.playHand();
        ASSERT_EQ(t.violations(), "") << config.describe() << ", seed " << seed << ", hand " << t.handsPlayed();
    }
    EXPECT_FALSE(t.canPlay()) << config.describe() << ", seed " << seed << ": no end after " << kMaxHands << " hands";
}

class TournamentSweep : public ::testing::TestWithParam<int> {};

TEST_P(TournamentSweep, EveryLiveHandKeepsTheTournamentsRules)
{
    const int kind = GetParam();
    for (int c = 0; c < static_cast<int>(std::size(kCases)); ++c) {
        if (kSanitized && (c + kind) % 2 != 0) continue;
        for (int n = 0; n < kLiveSeeds; ++n) {
            headless::TournamentConfig config;
            config.kind = kind;
            config.human = kCases[c].human;
            config.tactic = kCases[c].tactic;
            config.screenWidth = kCases[c].screenWidth;
            config.secondsPerHand = kCases[c].secondsPerHand;
            // The blinds rise at least twice as fast as the plain pace.
            if (kSanitized) config.secondsPerHand = std::max(80, config.secondsPerHand);
            playThrough(config, 7919u * static_cast<std::uint32_t>(kind * 100 + c * 10 + n) + 13u);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_P(TournamentSweep, QuickHandsDownToTheLastTable)
{
    const int kind = GetParam();
    int brokenTables = 0, downToOneTable = 0;
    for (int n = 0; n < kQuickSeeds; ++n) {
        headless::TournamentConfig config;
        config.kind = kind;
        config.quickLiveHands = true;
        config.tactic = n % 11;
        config.screenWidth = n % 4 == 3 ? 800 : 1280;
        config.secondsPerHand = 20 + 10 * (n % 5);
        playThrough(config, 104729u * static_cast<std::uint32_t>(kind * 1000 + n) + 7u);
        if (HasFatalFailure()) return;
        brokenTables += tournamentKindTable[kind].tables - game.tableCount;
        downToOneTable += game.tableCount == 1;
    }
    // Plain tournaments break table after table, most of them down to the
    // human's; shoot-outs never break one.
    if (tournamentKindTable[kind].kind == kShootOutTournament) {
        EXPECT_EQ(brokenTables, 0);
    } else {
        EXPECT_GT(downToOneTable, kQuickSeeds / 2);
    }
}

// The same sweep over many more seeds, run by hand: TOURNAMENT_SWEEP_RUNS=n
// plays n live tournaments of every kind with every script of the human, the
// clock cycling through 20 to 400 seconds a hand (nothing runs without it).
// Every broken rule is counted, not only the first, and the counts are
// printed. From the build folder:
//   cd run && TOURNAMENT_SWEEP_RUNS=10 QT_QPA_PLATFORM=offscreen
//   SDL_AUDIODRIVER=dummy ../tests/test_tournament --gtest_filter='*TournamentSweepLong*'
class TournamentSweepLong : public ::testing::TestWithParam<int> {};

TEST_P(TournamentSweepLong, ManySeedsKeepTheTournamentsRules)
{
    const char* runsText = std::getenv("TOURNAMENT_SWEEP_RUNS");
    const int runs = runsText ? std::atoi(runsText) : 0;
    if (runs <= 0) GTEST_SKIP() << "TOURNAMENT_SWEEP_RUNS is not set";
    constexpr headless::HumanScript kScripts[] = {headless::HumanScript::FoldAtOnce, headless::HumanScript::AlwaysCall,
                                                  headless::HumanScript::PushAllIn, headless::HumanScript::RandomLegal,
                                                  headless::HumanScript::KnowsTheCards};
    constexpr int kClocks[] = {20, 40, 80, 150, 250, 400};
    const int kind = GetParam();
    int tournaments = 0, hands = 0, won = 0, lost = 0, unfinished = 0, stages = 0, topLevelInStage = 0, broken = 0;
    int allIns[5] = {};
    std::map<std::string, std::uint32_t> firstBroken;
    for (int n = 0; n < runs; ++n) {
        for (int script = 0; script < 5; ++script) {
            headless::TournamentConfig config;
            config.kind = kind;
            config.human = kScripts[script];
            config.tactic = (n + 3 * script) % 11;
            config.screenWidth = (n + script) % 4 == 3 ? 800 : 1280;
            config.secondsPerHand = kClocks[(n + script) % 6];
            const std::uint32_t seed = 15485863u * static_cast<std::uint32_t>(kind * 100000 + n * 10 + script) + 1u;
            headless::Tournament t(config, seed);
            bool reachedTop = false;
            while (t.canPlay() && t.handsPlayed() < kMaxHands) {
                const int stagesBefore = t.stagesEnded();
                t.playHand();
                if (t.stagesEnded() != stagesBefore) reachedTop = false;
                if (game.blindLevel == 16 && !reachedTop && game.tournamentKind == kShootOutTournament) {
                    reachedTop = true;
                    ++topLevelInStage;
                }
                if (!t.violations().empty()) {
                    ++broken;
                    const std::string what = t.violations();
                    if (firstBroken.size() < 20 && !firstBroken.count(what))
                        firstBroken[what] = seed;
                }
            }
            const headless::Outcome end = t.playToEnd(kMaxHands);
            if (!t.violations().empty()) ++broken;
            ++tournaments;
            allIns[script] += t.humanAllIns();
            hands += t.handsPlayed();
            stages += t.stagesEnded();
            if (end == headless::Outcome::Won) ++won;
            else if (end == headless::Outcome::Lost) ++lost;
            else ++unfinished;
        }
    }
    std::printf("%s: %d tournaments, %d hands, %d won, %d lost, %d unfinished, %d stage ends, "
                "%d stages at the top level, %d broken rules\n",
                tournamentKindTable[kind].menuCaption, tournaments, hands, won, lost, unfinished, stages, topLevelInStage,
                broken);
    std::printf("  the human all-in by script (fold, call, all-in, random, knows): %d %d %d %d %d\n", allIns[0],
                allIns[1], allIns[2], allIns[3], allIns[4]);
    for (const auto& [what, seed] : firstBroken) std::printf("  seed %u: %s\n", seed, what.c_str());
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(unfinished, 0);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TournamentSweepLong, ::testing::Range(0, kTournamentKindCount),
                         [](const auto& info) { return std::string("kind") + std::to_string(info.param); });

INSTANTIATE_TEST_SUITE_P(AllKinds, TournamentSweep, ::testing::Range(0, kTournamentKindCount),
                         [](const auto& info) { return std::string("kind") + std::to_string(info.param); });

}  // namespace
