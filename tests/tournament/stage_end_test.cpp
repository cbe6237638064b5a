// The end of a shoot-out stage and the win test after a tournament hand, on
// tournament states built from a few numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/click_dispatcher.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_end.h"
#include "tournament/tournament_globals.h"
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

TEST(TournamentWin, AShortOpponentKeepsHisSeatAndChipsWhileOthersStillHoldChips)
{
    arrange(10, {2, 3}, 4000, 0);
    setTableZeroChips(0, 30);  // short of the big blind, still playing
    const int chips = totalChips();
    EXPECT_FALSE(game.finishTournamentHand());
    EXPECT_EQ(tableOf("T0S0"), 0);
    EXPECT_EQ(game.stack[liveSeatOf(0)], 30);
    EXPECT_EQ(game.finisherCount, 0);
    EXPECT_GE(ableLiveSeats(), 2);
    EXPECT_EQ(totalChips(), chips);
}

TEST(TournamentWin, PlayersComeOverWhenTheHumanIsTheLastWithChipsAtHisTable)
{
    arrange(10, {2, 3}, 4000, 0);
    setTableZeroChips(0, 0);  // busted in the last hand
    const int chips = totalChips();
    EXPECT_FALSE(game.finishTournamentHand());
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

// Nobody is out while he holds chips: an opponent short of the big blind
// still plays, so the human has not won until he has taken every chip.
TEST(TournamentWin, NotWonWhileAnOpponentShortOfTheBigBlindHoldsChips)
{
    struct Case {
        int shortChips;
        bool won;
    };
    for (const Case c : {Case{30, false}, Case{1, false}, Case{0, true}}) {
        arrange(10, {3, 0}, 4000, 0);
        setTableZeroChips(0, c.shortChips);
        setTableZeroChips(1, 0);
        game.seatEmpty[liveSeatOf(1)] = 1;
        EXPECT_EQ(game.finishTournamentHand(), c.won) << c.shortChips;
        EXPECT_EQ(game.stack[liveSeatOf(0)], c.shortChips) << c.shortChips;
    }
}

// A shoot-out stage ended at the top level: the next stage starts at the
// first, so the stage's newcomers, holding the fresh 4000, all stay at the
// next continue click, nobody is a finisher and the human plays on.
TEST(ShootoutStageEnd, TheNextStageStartsAtTheFirstLevelBeforeAnySeatIsMeasured)
{
    arrange(6, {1, 1, 1, 1, 1, 1}, 24000, kShootout);
    setTableZeroChips(5, 24000);
    game.bigBlind = 5000;
    game.blindLevel = 16;
    game.finisherCount = 0;
    tournamentStartTime = 1000;
    platform::hooks().injectCalendar(1000 + 80 * 60);

    ASSERT_TRUE(endShootoutStage(game));
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(game.blindLevel, 1);
    EXPECT_FALSE(game.finishTournamentHand()) << "the human has five opponents again";

    gameSpeed = 24;
    nextHandClick();
    EXPECT_EQ(tournamentMode, 1);
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(game.finisherCount, 0);
    int seated = 0;
    for (int live = 0; live < 10; ++live)
        if (!game.seatEmpty[live]) ++seated;
    EXPECT_EQ(seated, 6);
    EXPECT_EQ(game.playersInHand, 6);
}
