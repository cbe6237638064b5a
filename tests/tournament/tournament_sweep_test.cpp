// Whole tournaments of every kind over many seeds, checked after every hand:
// table 0 mirrors the live seats, no chips appear or vanish, every entrant
// is counted once, no table holds more than its seats, the human's table
// stays and he never moves, and every run ends.
#include <gtest/gtest.h>

#include "support/headless_tournament.h"
#include "tournament/tournament_kinds.h"

namespace {

constexpr int kMaxHands = 1500;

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

class TournamentSweep : public ::testing::TestWithParam<int> {};

TEST_P(TournamentSweep, EveryHandKeepsTheTournamentsRules)
{
    const int kind = GetParam();
    constexpr int kSeedsPerCase = 2;
    for (int c = 0; c < static_cast<int>(std::size(kCases)); ++c) {
        for (int n = 0; n < kSeedsPerCase; ++n) {
            const std::uint32_t seed = 7919u * static_cast<std::uint32_t>(kind * 100 + c * 10 + n) + 13u;
            headless::TournamentConfig config;
            config.kind = kind;
            config.human = kCases[c].human;
            config.tactic = kCases[c].tactic;
            config.screenWidth = kCases[c].screenWidth;
            headless::Tournament t(config, seed);
            while (t.canPlay() && t.handsPlayed() < kMaxHands) {
                t.playHand();
                ASSERT_EQ(t.violations(), "") << config.describe() << ", seed " << seed << ", hand " << t.handsPlayed();
            }
            EXPECT_FALSE(t.canPlay()) << config.describe() << ", seed " << seed << ": no end after " << kMaxHands
                                      << " hands";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TournamentSweep, ::testing::Range(0, kTournamentKindCount),
                         [](const auto& info) { return std::string("kind") + std::to_string(info.param); });

}  // namespace
