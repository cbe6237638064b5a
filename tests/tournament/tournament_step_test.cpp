// The tournament step after a live hand: the simulated hands at the other
// tables, the copy of the live table, eliminations and the statistics.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "tournament/simulated_hand.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_kinds.h"
#include "tournament_fixture.h"

namespace {

using namespace tournament_fixture;
using Counts = std::vector<int>;

bool wrote(const std::string& text)
{
    const std::vector<std::string> texts = textsWritten();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(TournamentStep, TableZeroTakesTheLiveStacks)
{
    arrange(9, {9, 9});
    game.stack[0] = 2500;     // tournament seat 0
    game.stack[9] = 5500;     // the human, seat 8
    game.seatEmpty[7] = 1;    // tournament seat 6 left the live table
    game.advanceTournament(ableLiveSeats());
    EXPECT_EQ(game.tournamentChips[0], 2500);
    EXPECT_EQ(game.tournamentChips[8], 5500);
    EXPECT_EQ(game.tournamentChips[6], 0);
    EXPECT_EQ(game.tournamentNames[6], "T0S6") << "no finisher, the name stays";
    EXPECT_EQ(game.finisherCount, 0);
}

TEST(TournamentStep, SimulatedHandsKeepEveryChip)
{
    for (int structure : {1, 2, 3}) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            arrange(6, {6, 6, 6, 6}, 1000 + 97 * static_cast<int>(seed));
            // Every other player short, below the smallest sized bet.
            for (int k = 7; k < 24; k += 2) game.tournamentChips[k] = 20 + static_cast<int>(seed);
            game.structure = structure;
            game.bigBlind = 40 * static_cast<int>(seed % 5 + 1);
            tacticPosition = static_cast<int>(seed % 11);
            seedRandomWith(seed);
            const int total = totalChips();
            game.advanceTournament(ableLiveSeats());
            EXPECT_EQ(totalChips(), total) << "structure " << structure << ", seed " << seed;
            EXPECT_EQ(game.totalChips, total);
            for (int k = 6; k < 24; ++k) {
                EXPECT_GE(game.tournamentChips[k], 0);
                if (structure == 1) {
                    EXPECT_LE(game.tournamentBet[k], 20 * game.bigBlind + 3) << "seed " << seed;
                }
            }
        }
    }
}

TEST(TournamentStep, EliminatedPlayersBecomeFinishersUpToAHundred)
{
    int eliminated = 0;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        // Short stacks at table 1 lose everything they bet, the blinds included.
        arrange(6, {6, 6}, 30);
        game.finisherCount = 100;
        seedRandomWith(seed);
        game.advanceTournament(ableLiveSeats());
        EXPECT_EQ(game.finisherCount, 100);
        for (int k = 6; k < 12; ++k) {
            if (game.tournamentChips[k] > 0) continue;
            EXPECT_EQ(game.tournamentNames[k], "  ");
            ++eliminated;
        }
    }
    EXPECT_GT(eliminated, 0);

    arrange(6, {6, 6}, 30);
    seedRandomWith(3);
    game.advanceTournament(ableLiveSeats());
    ASSERT_GT(game.finisherCount, 0);
    EXPECT_EQ(game.finishers[0].rfind("T1S", 0), 0u);
    EXPECT_EQ(tableOf(game.finishers[0]), -1);
}

TEST(TournamentStep, TableWithOnePlayerWaitsWhileTheOthersPlay)
{
    // Table 1 has one player left: table 2 still plays its hand, and the
    // balancing brings table 1 players.
    arrange(6, {6, 1, 6});
    seedRandomWith(11);
    game.advanceTournament(ableLiveSeats());
    EXPECT_FALSE(wrote("Game over!"));
    EXPECT_NE(game.tableButton[2], 0) << "table 2 played and moved its blinds";
    EXPECT_EQ(game.tableButton[1], 0) << "table 1 played no hand";
    const Counts counts = playersPerTable();
    EXPECT_GE(counts[1], 2);
}

TEST(TournamentStep, GameOverOnlyWhenNobodyElseIsLeft)
{
    arrange(6, {0, 1, 0});
    game.advanceTournament(0);
    EXPECT_TRUE(wrote("Game over!"));

    arrange(6, {1, 1});
    game.advanceTournament(1);
    EXPECT_FALSE(wrote("Game over!"));
    EXPECT_EQ(playersPerTable(), (Counts{2})) << "the two are brought together";
}

TEST(TournamentStep, ShootOutNeitherBalancesNorPlaysFinishedTables)
{
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        arrange(2, {2, 1, 2, 0}, 4000, kShootOutTournament);
        seedRandomWith(seed);
        game.advanceTournament(ableLiveSeats());
        EXPECT_EQ(game.tableCount, 4);
        EXPECT_EQ(game.tournamentChips[2], 4000) << "table 1 played no hand";
        EXPECT_EQ(game.tableButton[1], 0);
        EXPECT_EQ(tableOf("T1S0"), 1);
        EXPECT_EQ(game.tournamentChips[4] + game.tournamentChips[5], 8000);
    }
}

TEST(TournamentStep, SingleTableAndEmptyTablesAreHarmless)
{
    arrange(9, {9});
    game.advanceTournament(ableLiveSeats());
    EXPECT_EQ(game.playersRemaining, 9);
    EXPECT_EQ(game.maxChips, 1000);
    EXPECT_EQ(game.minChips, 1000);

    arrange(6, {6, 0, 6});
    game.advanceTournament(ableLiveSeats());
    EXPECT_EQ(totalChips(), 12000);
}

TEST(TournamentStep, BlindsMoveToTheNextSeatsWithChipsWithinTheTable)
{
    struct Case {
        int button;
        std::vector<int> seatsWithChips;
        int newButton, newBigBlind;
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1, 2},
        {7, {0, 8}, 8, 0},          // the big blind wraps round, never into the next table
        {8, {0, 3, 8}, 0, 3},
        {2, {5}, 5, 5},
    };
    for (const Case& c : cases) {
        arrange(9, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        const int last = 11;
        for (int s : c.seatsWithChips) game.tournamentChips[last * 9 + s] = 100;
        game.tableButton[last] = c.button;
        tournament::moveTableBlinds(game, last);
        EXPECT_EQ(game.tableButton[last], c.newButton) << "button " << c.button;
        EXPECT_EQ(game.tableBigBlindSeat[last], c.newBigBlind) << "button " << c.button;
    }
}

}  // namespace
