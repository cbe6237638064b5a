// Starting each of the ten tournaments: its tables, seats, chips, names and
// the live table seated from table 0.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/window_controls.h"
#include "platform/test_hooks.h"
#include "support/headless_table.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_globals.h"
#include "tournament/tournament_kinds.h"

namespace {

constexpr std::time_t kNow = 1'700'000'000;

// Clock and seed are in place before the tournament starts, since the start stamps
// tournamentStartTime from the calendar and a fixed seed makes a failure repeatable.
void startKind(int row, std::uint32_t seed, int screenWidth = 1280)
{
    headless::startQuietGame();
    platform::hooks().injectScreenSize(screenWidth, 1024);
    platform::hooks().injectCalendar(kNow);
    seedRandomWith(seed);
    std::strcpy(playerName, "Tester");
    startTournamentOfKind(row);
}

// In each row entrants is tables times seats, up to 12 * 9 = 108, which is as many seats as the
// tests walk. A raiseCap of 4 goes with the limit rows and 999 with the others; kind is 1 for the
// turbos and 2 for the shoot-outs.
struct ExpectedSetUp {
    int tables, seats, entrants, structure, raiseCap, kind, chips;
    const char* title;
};

// In menu order.
constexpr ExpectedSetUp kSetUps[kTournamentKindCount] = {
    {3, 10, 30, kNoLimit, 999, 1, 4000, "Tournament Turbo no Limit"},
    {6, 6, 36, kNoLimit, 999, 2, 4000, "Tournament Shootout no Limit"},
    {9, 9, 81, kNoLimit, 999, 0, 4000, "Tournament no Limit"},
    {12, 6, 72, kPotLimit, 999, 0, 4000, "Tournament Pot Limit"},
    {12, 9, 108, kLimit, 4, 0, 4000, "Tournament Limit"},
    {32, 2, 64, kNoLimit, 999, 2, 4000, "Tournament Shootout no Limit"},
    {12, 8, 96, kNoLimit, 999, 0, 8000, "Tournament Double Stake"},
    {10, 10, 100, kNoLimit, 999, 0, 4000, "Tournament no Limit"},
    {6, 9, 54, kLimit, 4, 1, 4000, "Tournament Turbo Limit"},
    {16, 6, 96, kPotLimit, 999, 1, 4000, "Tournament Turbo Pot Limit"},
};

// Both screen widths are held to the same row of kSetUps, so a set-up value that shifted with the
// window size would fail here.
TEST(TournamentSetUp, EveryKindStartsWithItsTablesChipsAndALiveTableSeatedFromTableZero)
{
    for (int row = 0; row < kTournamentKindCount; ++row) {
        for (int width : {1280, 800}) {
            const ExpectedSetUp& e = kSetUps[row];
            SCOPED_TRACE(std::string(tournamentKindTable[row].menuCaption) + ", screen " + std::to_string(width));
            startKind(row, 100 + row, width);
            EXPECT_EQ(tournamentMode, 1);
            EXPECT_EQ(game.tableCount, e.tables);
            EXPECT_EQ(game.tableCountAtStart, e.tables);
            EXPECT_EQ(game.tournamentTableSize, e.seats);
            EXPECT_EQ(game.tournamentPlayers, e.entrants);
            EXPECT_EQ(game.tournamentKind, e.kind);
            EXPECT_EQ(game.structure, e.structure);
            EXPECT_EQ(game.raiseCap, e.raiseCap);
            EXPECT_EQ(playersAtTable, e.seats);
            EXPECT_STREQ(window_controls::lobbyTitle(), e.title);
            EXPECT_EQ(gameKind, 1);
            EXPECT_EQ(game.bigBlind, 40);
            EXPECT_EQ(game.blindLevel, 1);
            EXPECT_EQ(game.finisherCount, 0);
            EXPECT_EQ(tournamentStartTime, kNow);
            EXPECT_EQ(game.playersRemaining, e.entrants);
            // Everyone starts level, so the largest and smallest stacks are equal. The Double
            // Stake row gives 96 * 8000 = 768000 chips in total.
            EXPECT_EQ(game.maxChips, e.chips);
            EXPECT_EQ(game.minChips, e.chips);
            EXPECT_EQ(game.totalChips, e.entrants * e.chips);
            // All 32 tables are checked, whatever the kind uses: the two-seat shoot-out needs
            // every one, and smaller kinds must leave the rest at the same start values.
            for (int t = 0; t < 32; ++t) {
                EXPECT_EQ(game.tableButton[t], 0);
                EXPECT_EQ(game.tableBigBlindSeat[t], 1);
            }
            // Entrants fill the flat array without gaps. For the first row, seats 0 to 29 hold
            // 4000 each and seats 30 to 107 hold nothing.
            for (int k = 0; k < 108; ++k)
                EXPECT_EQ(game.tournamentChips[k], k < e.entrants ? e.chips : 0) << "seat " << k;

            // The live table holds table 0's players, the human last.
            int seated = 0;
            // Counting the filled live seats catches an extra player in a seat that the mapping
            // below never visits.
            for (int live = 0; live < 10; ++live) seated += game.seatEmpty[live] ? 0 : 1;
            EXPECT_EQ(seated, e.seats);
            // Whatever the table size, its last tournament seat maps to live seat 9: seat 1 of a
            // two-seat table as much as seat 9 of a ten-seat one.
            EXPECT_EQ(liveSeatOf(e.seats - 1), 9);
            for (int s = 0; s < e.seats; ++s) {
                const int live = liveSeatOf(s);
                // This one is an ASSERT because live indexes the arrays next, and a negative value
                // would read in front of them.
                ASSERT_GE(live, 0);
                EXPECT_EQ(game.seatEmpty[live], 0) << "seat " << s;
                EXPECT_EQ(game.stack[live], e.chips) << "seat " << s;
                // The two mappings must undo each other, or chips copied back from the live table
                // would land on another player's seat.
                EXPECT_EQ(tournamentSeatOf(live), s);
            }
        }
    }
}

TEST(TournamentSetUp, EveryEntrantHasANicknameOfHisOwn)
{
    // The last entry of nicknames is kept out of the set, so an entrant who was given it fails the
    // lookup below.
    const std::set<std::string> drawable(nicknames.begin(), nicknames.end() - 1);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Odd seeds take row 4, whose 108 entrants put the most strain on the supply of names;
        // even seeds cycle through the even rows, so seed 12 plays row 2.
        const int row = seed % 2 ? 4 : static_cast<int>(seed % kTournamentKindCount);
        startKind(row, seed);
        const int entrants = game.tournamentPlayers;
        std::set<std::string> names;
        for (int k = 0; k < entrants; ++k) {
            const std::string& name = game.tournamentNames[k];
            EXPECT_TRUE(drawable.count(name)) << name << ", seed " << seed;
            EXPECT_STREQ(game.tournamentNameText[k], name.c_str());
            names.insert(name);
        }
        // The set drops repeats, so a size below the number of entrants means that two of them
        // share a name.
        EXPECT_EQ(static_cast<int>(names.size()), entrants) << "seed " << seed;
        EXPECT_FALSE(names.count("Mutant"));
        for (int k = entrants; k < 108; ++k) EXPECT_EQ(game.tournamentNames[k], "  ");
    }
    // The largest tournament gives out every name there is.
    startKind(4, 5);
    // Equality works both ways: a blank seat would add a name that is not drawable, and a repeated
    // name would leave one missing.
    std::set<std::string> all(game.tournamentNames, game.tournamentNames + 108);
    EXPECT_EQ(all, drawable);
}

TEST(TournamentSetUp, TournamentStakeHoldsWhateverTheOptionsScreenChose)
{
    headless::startQuietGame();
    platform::hooks().injectScreenSize(1280, 1024);
    // Both values differ from the tournament's own, so the checks below pass only if the start
    // overwrites them.
    game.initialStake = 1000;
    game.bigBlind = 200;
    startTournamentOfKind(2);
    EXPECT_EQ(game.initialStake, 4000);
    EXPECT_EQ(game.bigBlind, 40);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(game.stack[liveSeatOf(s)], game.tournamentChips[s]);
}

TEST(TournamentSetUp, NewGameStartsTheSameTournamentAfresh)
{
    startKind(0, 9);
    // Seat 12 lies at table 1, since each table here has ten seats. It is busted, and the
    // finishers, the blind and the human's live stack are disturbed too, so that each has to be
    // restored.
    game.tournamentChips[12] = 0;
    game.finisherCount = 3;
    game.bigBlind = 300;
    game.stack[9] = 123;
    platform::hooks().injectCalendar(kNow + 1000);
    // Unlike startTournamentOfKind this takes no row, so the three tables expected next show that
    // the kind is remembered from the first start.
    game.startTournament();
    EXPECT_EQ(game.tableCount, 3);
    EXPECT_EQ(game.tournamentChips[12], 4000);
    EXPECT_EQ(game.finisherCount, 0);
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(tournamentStartTime, kNow + 1000);
    EXPECT_EQ(game.stack[9], 4000);
    EXPECT_EQ(game.handOver, 0) << "its first hand is dealt and waits for the human";
}

}  // namespace

// Fault: the lobby title kept while no window holds it outlived the reset of
// a fresh game, so a table seated in tournament mode before any title was
// set (as a game read back from a file is) took the Double Stake's doubled
// chips. A fresh game forgets the title; a Double Stake tournament followed
// by another kind seats the second with its own chips.
TEST(TournamentSetUp, ADoubleStakeLeavesNothingToTheNextTournament)
{
    // Index into kSetUps and tournamentKindTable of the one kind whose players start with 8000
    // chips.
    constexpr int kDoubleStakeRow = 6;
    for (int row = 0; row < kTournamentKindCount; ++row) {
        if (row == kDoubleStakeRow) continue;
        SCOPED_TRACE(tournamentKindTable[row].menuCaption);
        startKind(kDoubleStakeRow, 300 + row);
        // Makes sure the doubled chips were really dealt out first; otherwise the checks on the
        // second tournament would prove nothing.
        ASSERT_EQ(game.stack[9], 8000);
        startKind(row, 400 + row);
        EXPECT_EQ(game.stack[9], kSetUps[row].chips);
        EXPECT_EQ(game.tournamentChips[0], kSetUps[row].chips);
    }

    startKind(kDoubleStakeRow, 500);
    headless::startQuietGame();
    EXPECT_STREQ(window_controls::lobbyTitle(), "");
    tournamentMode = 1;
    game.initialStake = 4000;
    // Called directly, with tournament mode switched on by hand, so that the seats are filled
    // while the lobby title is still empty.
    game.setupSeats();
    EXPECT_EQ(game.stack[9], 4000);
    // The mode is a global that outlives this test, so it is put back for whatever runs next.
    tournamentMode = 0;
}
