// The end of a shoot-out stage and the win test after a tournament hand, on
// tournament states built from a few numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_end.h"
#include "tournament_fixture.h"

using namespace tournament_fixture;

namespace {

constexpr int kShootout = 2;

bool wrote(const std::string& text)
{
    const std::vector<std::string> texts = textsWritten();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Tournament seat k of the human's table and its live seat hold `chips`.
void setTableZeroChips(int k, int chips)
{
    game.tournamentChips[k] = chips;
    game.stack[liveSeatOf(k)] = chips;
}

}  // namespace

TEST(ShootoutStageEnd, LeadersOfUnfinishedTablesJoinTheHumanWhoseTableIsClearedFirst)
{
    arrange(6, {2, 6, 6, 6, 6, 6}, 4000, kShootout);
    setTableZeroChips(0, 30);     // short of the big blind: still in his seat
    setTableZeroChips(5, 20000);  // the human
    for (int t = 1; t < 6; ++t) game.tournamentChips[t * 6 + 3] = 5000;  // the leaders

    EXPECT_TRUE(endShootoutStage(game));
    EXPECT_EQ(playersPerTable(), (std::vector<int>{6, 0, 0, 0, 0, 0}));
    for (int t = 1; t < 6; ++t) EXPECT_EQ(tableOf("T" + std::to_string(t) + "S3"), 0) << "winner of table " << t;
    EXPECT_EQ(tableOf("T0S0"), -1);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(game.tournamentChips[k], 4000) << k;
    EXPECT_EQ(game.stack[9], 4000);
    EXPECT_EQ(ableLiveSeats(), 6);
    EXPECT_EQ(game.playersRemaining, 6);
    EXPECT_EQ(game.maxChips, 4000);
    EXPECT_EQ(game.minChips, 4000);
    EXPECT_EQ(game.tableCount, 6);
    EXPECT_TRUE(wrote("Time accelerator is running"));
    EXPECT_TRUE(wrote("All tables are finished. New round starts."));
}

TEST(ShootoutStageEnd, TablesAlreadyFinishedNeedNoAccelerator)
{
    arrange(6, {1, 1, 1, 1, 1, 1}, 24000, kShootout);
    setTableZeroChips(5, 24000);
    EXPECT_TRUE(endShootoutStage(game));
    EXPECT_EQ(playersPerTable(), (std::vector<int>{6, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(wrote("Time accelerator is running"));
    EXPECT_FALSE(wrote("All tables are finished. New round starts."));
}

TEST(ShootoutStageEnd, TwoSeatTablesHalveAndEachTakesTheWinnerOfItsPartner)
{
    arrange(2, std::vector<int>(32, 2), 4000, kShootout);
    setTableZeroChips(0, 0);
    game.seatEmpty[liveSeatOf(0)] = 1;
    EXPECT_TRUE(endShootoutStage(game));
    std::vector<int> expected(32, 0);
    std::fill(expected.begin(), expected.begin() + 16, 2);
    EXPECT_EQ(playersPerTable(), expected);
    // Ties go to the first seat: table 16 + t's first player joins table t.
    for (int t = 0; t < 16; ++t) EXPECT_EQ(tableOf("T" + std::to_string(16 + t) + "S0"), t) << t;
    for (int t = 1; t < 16; ++t) EXPECT_EQ(tableOf("T" + std::to_string(t) + "S0"), t) << t;
    EXPECT_EQ(game.playersRemaining, 32);
}

TEST(ShootoutStageEnd, NoOtherTableWithPlayersMeansTheHumanHasWon)
{
    arrange(6, {1, 0, 0, 0, 0, 0}, 4000, kShootout);
    setTableZeroChips(5, 144000);
    EXPECT_FALSE(endShootoutStage(game));
    EXPECT_TRUE(game.finishTournamentHand());
}

TEST(TournamentWin, ShortStackedHumanHasNotWonWhileAnOpponentCanPlay)
{
    arrange(10, {2, 0, 0}, 4000, 0);
    setTableZeroChips(9, 20);
    EXPECT_FALSE(game.finishTournamentHand());
}

TEST(TournamentWin, PlayersComeOverWhileOthersStillHoldChips)
{
    arrange(10, {2, 3}, 4000, 0);
    setTableZeroChips(0, 30);  // arrived short of the big blind
    const int chips = totalChips();
    EXPECT_FALSE(game.finishTournamentHand());
    // Two seats of his table can post the big blind again.
    EXPECT_GE(ableLiveSeats(), 2);
    EXPECT_EQ(totalChips(), chips);
}

TEST(TournamentWin, TheLastPlayersMoveToHisTableBeforeAnybodyWins)
{
    arrange(10, {1, 1}, 4000, 0);
    EXPECT_FALSE(game.finishTournamentHand());
    EXPECT_EQ(playersPerTable(), (std::vector<int>{2, 0}));
    EXPECT_EQ(ableLiveSeats(), 2);
}

TEST(TournamentWin, WonWhenOnlyPlayersShortOfTheBigBlindAreLeftAtHisTable)
{
    // They leave at the next hand anyway; nobody else holds chips.
    arrange(10, {3, 0}, 4000, 0);
    setTableZeroChips(0, 30);
    setTableZeroChips(1, 0);
    game.seatEmpty[liveSeatOf(1)] = 1;
    EXPECT_TRUE(game.finishTournamentHand());
}
