// The tournament step after a live hand: the simulated hands at the other
// tables, the copy of the live table, eliminations and the statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    game.stack[1] = 0;        // tournament seat 1 was copied busted ...
    game.tournamentChips[1] = 0;
    game.seatEmpty[1] = 1;    // ... and left at the last new hand
    game.advanceTournament(ableLiveSeats());
    EXPECT_EQ(game.tournamentChips[0], 2500);
    EXPECT_EQ(game.tournamentChips[8], 5500);
    EXPECT_EQ(game.tournamentChips[1], 0);
    for (int s = 0; s < 9; ++s) {
        const int live = liveSeatOf(s);
        EXPECT_EQ(game.tournamentChips[s], game.seatEmpty[live] ? 0 : game.stack[live]) << "seat " << s;
    }
}

// Out at the human's table only when busted: he becomes a finisher, as at
// the other tables, and his name stays on the seat until the next hand
// empties it. A player short of the big blind still holds chips and plays
// on: he keeps them, in the tournament and at the live table, and nobody
// else gains them.
TEST(TournamentStep, OnlyBustedPlayersAtTheLiveTableAreOut)
{
    struct Case {
        const char* what;
        int liveSeat;
        int chipsLeft;  // his live stack after the hand
        bool out;
    };
    const Case cases[] = {
        {"busted", 0, 0, true},
        {"short of the big blind", 3, 25, false},
        {"a single chip", 8, 1, false},
        {"a call of 90 against an all-in, 50 left", 6, 50, false},
        {"exactly the big blind", 0, 40, false},
    };
    for (const Case& c : cases) {
        arrange(9, {9, 9});
        const int k = tournamentSeatOf(c.liveSeat);
        const std::string name = game.tournamentNames[k];
        // Seat 4 won the hand: 200 from seat 1 and whatever the other lost.
        game.stack[1] -= 200;
        game.stack[4] += 200 + 1000 - c.chipsLeft;
        game.stack[c.liveSeat] = c.chipsLeft;
        game.potParts[4][2] = 1500;
        game.potParts[9][2] = 100;
        const int total = totalChips();
        const int winnerAfterHand = game.stack[4];
        seedRandomWith(5);
        game.advanceTournament(ableLiveSeats());

        EXPECT_EQ(totalChips(), total) << c.what;
        EXPECT_EQ(game.totalChips, total) << c.what;
        for (int s = 0; s < 9; ++s) {
            const int live = liveSeatOf(s);
            EXPECT_EQ(game.tournamentChips[s], game.seatEmpty[live] ? 0 : game.stack[live]) << c.what << ", seat " << s;
        }
        EXPECT_EQ(game.stack[4], winnerAfterHand) << c.what << ": the winner keeps what the hand gave him";
        EXPECT_EQ(game.stack[c.liveSeat], c.chipsLeft) << c.what;
        EXPECT_EQ(game.tournamentChips[k], c.chipsLeft) << c.what;
        EXPECT_EQ(game.tournamentNames[k], name) << c.what << ": still in his seat";
        if (!c.out) {
            EXPECT_EQ(game.finisherCount, 0) << c.what;
            continue;
        }
        ASSERT_EQ(game.finisherCount, 1) << c.what;
        EXPECT_EQ(game.finishers[0], name) << c.what;
    }
}

TEST(TournamentStep, PlayerOutIsRecordedOnceThoughHeSitsTillTheNextHand)
{
    arrange(9, {9});
    game.stack[2] = 0;
    game.stack[4] += 1000;
    const int total = totalChips();
    game.advanceTournament(ableLiveSeats());
    ASSERT_EQ(game.finisherCount, 1);
    EXPECT_EQ(game.finishers[0], "T0S2");
    // The next hand's reset empties his seat; the step after only clears it.
    game.seatEmpty[2] = 1;
    game.advanceTournament(ableLiveSeats());
    EXPECT_EQ(std::count(game.finishers, game.finishers + game.finisherCount, "T0S2"), 1);
    EXPECT_EQ(game.tournamentNames[2], "  ");
    EXPECT_EQ(totalChips(), total);
}

// Short stacks at the live table after a hand: each keeps what he has,
// whoever won the hand, and the next hand's reset leaves him seated. Only a
// stack of nothing leaves.
TEST(TournamentStep, ShortStacksStayThroughTheStepAndTheNextReset)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> won;     // live seat, chips won
        std::vector<std::pair<int, int>> stacks;  // live seat, stack
    };
    const Case cases[] = {
        {"a biggest winner", {{6, 300}, {1, 900}}, {}},
        {"no winner, a biggest stack", {}, {{7, 3000}}},
        {"a short winner", {{3, 900}}, {{3, 20}, {8, 2000}}},
        {"the human won", {{9, 400}}, {}},
    };
    for (const Case& c : cases) {
        arrange(9, {9});
        game.stack[0] = 10;  // short of the big blind
        for (auto [seat, chips] : c.won) game.potParts[seat][2] = chips;
        for (auto [seat, chips] : c.stacks) game.stack[seat] = chips;
        int before[10];
        std::copy(game.stack, game.stack + 10, before);
        game.advanceTournament(ableLiveSeats());
        EXPECT_EQ(std::vector<int>(game.stack, game.stack + 10), std::vector<int>(before, before + 10)) << c.what;
        EXPECT_EQ(game.finisherCount, 0) << c.what;
        game.resetHand();
        for (int s = 0; s < 10; ++s) EXPECT_EQ(game.seatEmpty[s], before[s] > 0 ? 0 : 1) << c.what << ", seat " << s;
    }
}

TEST(TournamentStep, SimulatedHandsKeepEveryChip)
{
    for (int structure : {kLimit, kPotLimit, kNoLimit}) {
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
                if (structure == kLimit) {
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
    for (int k = 0; k < 6; ++k) game.tournamentChips[k] = game.stack[liveSeatOf(k)] = 1000;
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
