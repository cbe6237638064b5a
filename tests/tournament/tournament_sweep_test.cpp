// Whole tournaments of every kind over many seeds, checked after every hand:
// table 0 mirrors the live seats, no chips appear or vanish, every entrant
// is counted once, no table holds more than its seats, the human's table
// stays and he never moves, and every run ends. Live hands are played
// through the engine; quick hands stand in for them so that many more
// tournaments run down to their last table.
#include <gtest/gtest.h>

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
};

constexpr SweepCase kCases[] = {
    {headless::HumanScript::FoldAtOnce, 4, 1280},
    {headless::HumanScript::AlwaysCall, 0, 1280},
    {headless::HumanScript::RandomLegal, 10, 1280},
    {headless::HumanScript::FoldAtOnce, 7, 800},
};

// Plays the tournament as long as it can go on; false when a rule broke.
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
            if (kSanitized) config.secondsPerHand = 80;  // the blinds rise twice as fast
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

INSTANTIATE_TEST_SUITE_P(AllKinds, TournamentSweep, ::testing::Range(0, kTournamentKindCount),
                         [](const auto& info) { return std::string("kind") + std::to_string(info.param); });

}  // namespace
