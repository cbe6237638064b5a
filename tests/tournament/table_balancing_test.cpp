// Balancing and breaking the tournament tables, and the transfers that do
// it: who moves where, what the live table and the human see.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "tournament/table_balancing.h"
#include "tournament/table_zero.h"
#include "tournament_fixture.h"

namespace {

using namespace tournament_fixture;
using Counts = std::vector<int>;

void countPlayers()
{
    const Counts counts = playersPerTable();
    for (int t = 0; t < 32; ++t) game.tablePlayers[t] = t < static_cast<int>(counts.size()) ? counts[t] : 0;
}

struct BalanceCase {
    const char* what;
    int seats;
    Counts before;
    Counts after;
};

// The counts after one balancing step: transfers from the fullest table to
// the emptiest, then at most one table broken, its players handed round the
// others from table 0 on.
const BalanceCase kBalanceCases[] = {
    {"within one of each other: nothing moves", 9, {8, 9, 8}, {8, 9, 8}},
    {"the fullest gives to the emptiest until they are within one", 9, {9, 5, 9}, {8, 7, 8}},
    {"the human's table gives too", 9, {9, 6, 8}, {8, 7, 8}},
    {"the human alone, two at every other table: the last table is broken", 9, {1, 2, 2, 2}, {2, 3, 2}},
    {"breaking walks round from table 0, skipping the broken table", 10, {6, 6, 5, 6}, {8, 8, 7}},
    {"breaking passes over full tables", 6, {5, 4, 4, 5}, {6, 6, 6}},
    {"no room for the smallest table's players: nothing is broken", 6, {6, 6, 6, 5}, {6, 6, 6, 5}},
    {"a single table is left alone", 9, {7}, {7}},
};

TEST(TableBalancing, CountsAfterBalancingAndBreaking)
{
    for (const BalanceCase& c : kBalanceCases) {
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            arrange(c.seats, c.before);
            seedRandomWith(seed);
            const int chips = totalChips();
            countPlayers();
            tournament::balanceTables(game);
            EXPECT_EQ(playersPerTable(), c.after) << c.what << ", seed " << seed;
            EXPECT_EQ(totalChips(), chips) << c.what << ", seed " << seed;
            EXPECT_EQ(game.tournamentNames[c.seats - 1], "Human") << c.what << ", seed " << seed;
        }
    }
}

TEST(TableBalancing, BrokenTableSendsItsFirstPlayerToTheHumansTable)
{
    arrange(9, {1, 2, 2, 2});
    countPlayers();
    tournament::balanceTables(game);
    // Table 3 went: one player to table 0, the other to table 1.
    EXPECT_EQ(game.tableCount, 3);
    const int atZero = (tableOf("T3S0") == 0) + (tableOf("T3S1") == 0);
    EXPECT_EQ(atZero, 1);
    EXPECT_EQ(tableOf("T3S0") + tableOf("T3S1"), 1);
    // Tables after the broken one move down; none did here, the last seats are empty.
    for (int k = 27; k < 36; ++k) EXPECT_EQ(game.tournamentChips[k], 0);
}

TEST(TableBalancing, LaterTablesMoveDownOverTheBrokenOne)
{
    arrange(10, {6, 6, 5, 6});
    countPlayers();
    tournament::balanceTables(game);
    ASSERT_EQ(game.tableCount, 3);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(tableOf("T3S" + std::to_string(s)), 2) << s;
    for (int k = 30; k < 40; ++k) {
        EXPECT_EQ(game.tournamentChips[k], 0);
        EXPECT_EQ(game.tournamentNames[k], "  ");
    }
}

TEST(TableBalancing, HumanWithoutChipsIsNeverReplacedNorMoved)
{
    // He lost his last chips in the live hand: his seat is no free seat for
    // newcomers, and it does not count as room for a broken table.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        arrange(6, {2, 6, 6});
        game.tournamentChips[5] = 0;
        game.stack[9] = 0;
        seedRandomWith(seed);
        countPlayers();
        tournament::balanceTables(game);
        EXPECT_EQ(game.tournamentChips[5], 0) << "seed " << seed;
        EXPECT_EQ(game.tournamentNames[5], "Human") << "seed " << seed;
        EXPECT_EQ(game.stack[9], 0) << "seed " << seed;
        EXPECT_EQ(playersPerTable(), (Counts{4, 5, 4})) << "seed " << seed;
    }

    arrange(6, {4, 3});
    game.tournamentChips[5] = 0;
    game.stack[9] = 0;
    countPlayers();
    tournament::balanceTables(game);
    EXPECT_EQ(game.tableCount, 2);
    EXPECT_EQ(playersPerTable(), (Counts{3, 3}));
}

TEST(PlayerTransfer, ArrivalSeatsThePlayerAtTheLiveTableWithANotice)
{
    arrange(9, {5, 9});
    countPlayers();
    const int chipsBefore = totalChips();
    game.transferPlayer(1, 0);

    EXPECT_EQ(playersPerTable(), (Counts{6, 8}));
    EXPECT_EQ(totalChips(), chipsBefore);
    int arrived = -1;
    for (int s = 0; s < 8; ++s)
        if (game.tournamentNames[s].rfind("T1", 0) == 0) arrived = s;
    ASSERT_GE(arrived, 4) << "a free seat of table 0";
    const int live = liveSeatOf(arrived);
    EXPECT_EQ(game.seatEmpty[live], 0);
    EXPECT_EQ(game.opponentInUse[live], 1);
    EXPECT_EQ(game.stack[live], 1000);
    EXPECT_EQ(game.bet[live], 0);
    EXPECT_EQ(game.action[live], kActionNone);
    EXPECT_EQ(game.toAct[live], 1);
    EXPECT_EQ(game.transferMark[live], 1);
    EXPECT_STREQ(game.seatAmountText[live], "_");

    const std::vector<std::string> texts = textsWritten();
    auto wrote = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(wrote("WAIT COUPLE SECONDS !"));
    EXPECT_TRUE(wrote("                    Player " + game.tournamentNames[arrived]));
    EXPECT_TRUE(wrote("      is transferring from other table"));
}

TEST(PlayerTransfer, DepartureClearsTheLiveSeatAndNeverTakesTheHuman)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        arrange(6, {2, 3});
        seedRandomWith(seed);
        countPlayers();
        game.transferPlayer(0, 1);
        EXPECT_EQ(tableOf("T0S0"), 1) << "seed " << seed;
        EXPECT_EQ(tableOf("Human"), 0) << "seed " << seed;
        const int live = liveSeatOf(0);
        EXPECT_EQ(game.seatEmpty[live], 1);
        EXPECT_EQ(game.stack[live], 0);
        EXPECT_EQ(game.transferMark[live], 2);
        EXPECT_EQ(game.outOfBetting[live], 1);
    }
    const std::vector<std::string> texts = textsWritten();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "        is transferring to other table"), texts.end());
}

TEST(PlayerTransfer, NothingMovesWithoutAPlayerToGiveOrASeatToTake)
{
    arrange(6, {6, 6});
    countPlayers();
    game.transferPlayer(1, 0);   // no free seat at table 0
    game.transferPlayer(0, 0);
    game.transferPlayer(1, 5);   // no such table
    EXPECT_EQ(playersPerTable(), (Counts{6, 6}));

    arrange(6, {1, 3});
    countPlayers();
    game.transferPlayer(0, 1);   // only the human is left there
    EXPECT_EQ(playersPerTable(), (Counts{1, 3}));
    EXPECT_TRUE(textsWritten().empty());
}

}  // namespace
