// Whole tournaments played to their end by a scripted human, won and lost,
// and the shoot-out stages on the way.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/lobby_layout.h"
#include "presentation/window_state.h"
#include "support/headless_tournament.h"
#include "tournament/tournament_kinds.h"

namespace {

constexpr int kMaxHands = 3000;
constexpr const char* kItems[] = {"T30_3", "S36_6", "N81_9", "P72_6", "L108_12",
                                  "S64_2", "D96_8", "P100_10", "T45_9", "S108_6"};

headless::TournamentConfig configFor(int kind, headless::HumanScript human)
{
    headless::TournamentConfig c;
    c.kind = kind;
    c.human = human;
    // Blinds that rise quickly keep whole tournaments short.
    c.secondsPerHand = 90;
    return c;
}

// What either end leaves behind: no tournament, the start screen, and the
// default single-table game of nine seats to come.
void expectResetState(const std::string& where)
{
    EXPECT_EQ(tournamentMode, 0) << where;
    EXPECT_EQ(playersAtTable, 9) << where;
    EXPECT_EQ(startScreenShown, 1) << where;
    EXPECT_EQ(tableUpdateState, 2) << where;
    EXPECT_EQ(gameStarted, 0) << where;
    EXPECT_EQ(gameKind, 1) << where;
    EXPECT_EQ(gameSpeed, 0) << where;
    EXPECT_EQ(layoutOffsetX, 0) << where;
    EXPECT_EQ(layoutOffsetY, 0) << where;
    EXPECT_EQ(layoutOffsetLow, 0) << where;
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(game.action[s], kActionNone) << where << " seat " << s;
        EXPECT_EQ(game.toAct[s], 0) << where << " seat " << s;
        EXPECT_EQ(game.opponentInUse[s], 1) << where << " seat " << s;
    }
}

}  // namespace

class WholeTournament : public ::testing::TestWithParam<int> {};

TEST_P(WholeTournament, WonByAHumanWhoKnowsTheCards)
{
    // Even knowing every card he can lose to the rising blinds: the first
    // of a few seeds that he wins is played to its end.
    bool won = false;
    for (int attempt = 0; attempt < 6 && !won; ++attempt) {
        const std::uint32_t seed = 4241u + 17u * GetParam() + 1000u * attempt;
        headless::Tournament t(configFor(GetParam(), headless::HumanScript::KnowsTheCards), seed);
        const headless::Outcome end = t.playToEnd(kMaxHands);
        const std::string where = t.config().describe() + ", seed " + std::to_string(seed) + ", hand " +
                                  std::to_string(t.handsPlayed());
        ASSERT_EQ(t.violations(), "") << where;
        ASSERT_NE(end, headless::Outcome::Running) << where;
        expectResetState(where);
        won = end == headless::Outcome::Won;
    }
    EXPECT_TRUE(won) << "no tournament won";
}

TEST_P(WholeTournament, LostByAHumanWhoAlwaysFolds)
{
    const std::uint32_t seed = 977u + 31u * GetParam();
    headless::Tournament t(configFor(GetParam(), headless::HumanScript::FoldAtOnce), seed);
    const headless::Outcome end = t.playToEnd(kMaxHands);
    const std::string where = t.config().describe() + ", seed " + std::to_string(seed) + ", hand " +
                              std::to_string(t.handsPlayed());
    ASSERT_EQ(t.violations(), "") << where;
    ASSERT_EQ(end, headless::Outcome::Lost) << where;
    EXPECT_EQ(game.stack[9], 0) << where;
    expectResetState(where);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WholeTournament, ::testing::Range(0, kTournamentKindCount),
                         [](const auto& info) { return std::string(kItems[info.param]); });

// The shoot-outs stage by stage: every stage end seats the winners at a
// fraction of the tables, and the lobby keeps listing all of them.
TEST(ShootoutStages, EachStageSeatsItsWinnersAtFewerTables)
{
    const struct {
        int kind;
        int stages;  // stage ends before the human has won
    } cases[] = {{1, 1}, {5, 5}};
    for (const auto& c : cases) {
        const int kind = c.kind;
        const int tables = tournamentKindTable[kind].tables;
        const std::uint32_t seed = 515u + kind;
        headless::Tournament t(configFor(kind, headless::HumanScript::KnowsTheCards), seed);
        const std::string where = std::string(kItems[kind]) + ", seed " + std::to_string(seed);
        int stages = 0;
        while (tournamentMode == 1 && t.handsPlayed() < kMaxHands) {
            t.playHand();
            ASSERT_EQ(t.violations(), "") << where << ", hand " << t.handsPlayed();
            if (t.stagesEnded() == stages) continue;
            ++stages;
            ASSERT_EQ(tournamentMode, 1) << where;
            // 32, 16, 8, 4, 2, 1 tables in play; 6, then 1.
            const int inPlay = tables >> (kind == 1 ? 0 : stages);
            EXPECT_EQ(game.playersRemaining, (kind == 1 ? 6 : 2 * inPlay)) << where << ", stage " << stages;
            EXPECT_EQ(game.tableCount, tables) << where;
            EXPECT_EQ(tableListLines(game).size(), static_cast<std::size_t>(tables)) << where;
        }
        EXPECT_EQ(stages, c.stages) << where;
        EXPECT_EQ(t.outcome(), headless::Outcome::Won) << where << ", hand " << t.handsPlayed();
    }
}
