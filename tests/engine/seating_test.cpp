/*
 * Checks which seats are opened for a table size and screen width, and what state a new game
 * starts from. The parameterised tests run Game::setDefaults and then Game::setupSeats on the same
 * table and compare the occupied seats after each. The NewGame tests call setDefaults first, then
 * newGame or startDefaultGame, and look at profiles, stacks, the first seat and the board. Several
 * inputs are globals, such as playersAtTable, tournamentMode and gameStarted, so they must be set
 * before the call under test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/window_controls.h"
#include "engine/table/table_view.h"
#include "support/fresh_game.h"
#include "support/table_builder.h"

namespace {

// Covers seats 0 to 8; the human's seat 9 is left out and checked separately by the tests.
std::set<int> occupiedComputerSeats()
{
    std::set<int> seats;
    for (int s = 0; s < 9; ++s)
        if (!game.seatEmpty[s]) seats.insert(s);
    return seats;
}

struct SeatCase {
    // Counts the human too, so 6 players means five computer seats in the sets below.
    int players;
    int width;
    std::set<int> setUp;      // occupied by Game::setupSeats
    std::set<int> defaulted;  // given defaults by Game::setDefaults
};

class SeatTables : public testing::TestWithParam<SeatCase> {
protected:
    void SetUp() override
    {
        // Hooks are cleared on both sides of a test so that a lobby title or width set by one does
        // not reach the next.
        freshGame();
        table::clearWindowHooks();
        tournamentMode = 0;
    }
    void TearDown() override { table::clearWindowHooks(); }
};

TEST_P(SeatTables, ByTableSizeAndScreenWidth)
{
    const SeatCase& c = GetParam();
    playersAtTable = c.players;
    table::screenWidth(c.width);

    // Seat 9 is marked empty as well, so finding it occupied afterwards shows that setDefaults
    // opened it.
    for (int& e : game.seatEmpty) e = 1;
    game.setDefaults();
    EXPECT_EQ(occupiedComputerSeats(), c.defaulted);
    EXPECT_EQ(game.seatEmpty[9], 0);
    for (int s : c.defaulted) {
        EXPECT_EQ(game.stack[s], 4000);
        EXPECT_EQ(game.toAct[s], 1);
        EXPECT_EQ(game.action[s], kActionNone);
        // Seats 0 and 1 start with 20 already bet if they are opened. For 6 players at width 1024
        // that is seat 1 alone.
        EXPECT_EQ(game.bet[s], s < 2 ? 20 : 0);
        EXPECT_EQ(game.opponentInUse[s], 1);
    }
    EXPECT_EQ(game.opponentInUse[9], 0);

    // 3000 differs from the 4000 of the defaults, so a seat holding it was filled by setupSeats.
    // Seats outside the set must drop to 0, even one that setDefaults had opened, such as seat 4
    // for 7 players.
    game.initialStake = 3000;
    game.setupSeats();
    EXPECT_EQ(occupiedComputerSeats(), c.setUp);
    for (int s = 0; s < 9; ++s) EXPECT_EQ(game.stack[s], c.setUp.count(s) ? 3000 : 0) << s;
    EXPECT_EQ(game.stack[9], 3000);
    EXPECT_EQ(game.seatEmpty[9], 0);
}

const std::set<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// The layout changes between widths 898 and 899: for 6 players seats 0, 3, 5 and 8 give way to 1,
// 2, 6 and 7, with seat 4 in both. Sizes 3 and 7 have no computer seats in setupSeats.
INSTANTIATE_TEST_SUITE_P(Seating, SeatTables, testing::Values(
    SeatCase{2, 1024, {4}, {4}},
    SeatCase{2, 800, {4}, {4}},
    SeatCase{6, 1024, {1, 2, 4, 6, 7}, {1, 2, 4, 6, 7}},
    SeatCase{6, 800, {0, 3, 4, 5, 8}, {0, 3, 4, 5, 8}},
    SeatCase{6, 899, {1, 2, 4, 6, 7}, {1, 2, 4, 6, 7}},
    SeatCase{6, 898, {0, 3, 4, 5, 8}, {0, 3, 4, 5, 8}},
    SeatCase{6, 900, {1, 2, 4, 6, 7}, {1, 2, 4, 6, 7}},
    SeatCase{8, 899, {0, 1, 2, 3, 4, 6, 7}, {0, 1, 2, 3, 4, 6, 7}},
    SeatCase{8, 898, {0, 1, 2, 3, 4, 5, 8}, {0, 1, 2, 3, 4, 5, 8}},
    SeatCase{9, 1024, {0, 1, 2, 3, 4, 6, 7, 8}, {0, 1, 2, 3, 4, 6, 7, 8}},
    SeatCase{9, 800, {0, 1, 2, 3, 4, 6, 7, 8}, {4}},
    SeatCase{10, 800, kAll, kAll},
    SeatCase{10, 1280, kAll, kAll},
    SeatCase{7, 1024, {}, {4}},
    SeatCase{3, 800, {}, {4}}));

const char* doubleStakeTitle() { return "Tournament Double Stake"; }
const char* plainTitle() { return "Tournament Turbo"; }

// Shares the parameterised fixture but runs without a parameter, so it must not call GetParam.
TEST_F(SeatTables, DoubleStakeTournamentStartsEverySeatWithTwiceTheStake)
{
    playersAtTable = 10;
    game.initialStake = 2000;
    struct Case { int tournament; const char* (*title)(); int stake; };
    // Doubling needs both conditions: tournament mode with another title keeps 2000, and so does
    // the double-stake title outside a tournament.
    for (const Case c : {Case{1, doubleStakeTitle, 4000}, Case{1, plainTitle, 2000}, Case{0, doubleStakeTitle, 2000}}) {
        tournamentMode = c.tournament;
        window_controls::hooks().lobbyTitle = c.title;
        game.setupSeats();
        for (int s = 0; s < 10; ++s) EXPECT_EQ(game.stack[s], c.stake) << s;
    }
    tournamentMode = 0;
}

class NewGame : public testing::Test {
protected:
    void SetUp() override
    {
        freshGame();
        table::clearWindowHooks();
        table::screenWidth(1024);
        tournamentMode = 0;
        gameKind = 1;
        gameSpeed = 24;
        // Each test starts as if no game had been played, which matters to startDefaultGame. The
        // fixed seed below keeps the deal repeatable.
        gameStarted = 0;
        seedRandomWith(17);
    }
    void TearDown() override { table::clearWindowHooks(); }
};

TEST_F(NewGame, SetDefaultsGivesTheStartOfProgramValues)
{
    playersAtTable = 6;
    game.setDefaults();
    EXPECT_EQ(game.structure, kNoLimit);
    EXPECT_EQ(game.countBetsMode, 1);
    EXPECT_EQ(game.initialStake, 4000);
    EXPECT_EQ(game.raiseCap, 4);
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(game.tableSize, 6);
    EXPECT_EQ(game.playersInHand, 6);
    const char* names[12] = {"Kirk", "Darren", "Kim", "Sol", "Linda", "Rod",
                             "Don", "Pablo", "Elvis", "Ross", "Ali", "Kevin"};
    for (int c = 0; c < 12; ++c) EXPECT_STREQ(game.characterNames[c], names[c]);
    EXPECT_STREQ(game.seatProfiles[0].name, "Kirk");
    EXPECT_EQ(game.seatProfiles[7].looseness, 10);  // Pablo of the line-up
}

TEST_F(NewGame, ResetsOnlyTheLineUpProfilesOfTheTableSize)
{
    playersAtTable = 8;
    game.setDefaults();
    // "Ross" serves as a marker: a seat that still has it after newGame was not reset. With 8
    // players seats 0 to 6 lose it; with 10 players seat 8 becomes Elvis while seat 7 keeps it.
    for (SeatProfile& p : game.seatProfiles) p.assign(1, 1, 1, "Ross");
    game.newGame();
    for (int s = 0; s < 7; ++s) EXPECT_STRNE(game.seatProfiles[s].name, "Ross") << s;
    EXPECT_STREQ(game.seatProfiles[7].name, "Ross");
    EXPECT_STREQ(game.seatProfiles[8].name, "Ross");

    playersAtTable = 10;
    for (SeatProfile& p : game.seatProfiles) p.assign(1, 1, 1, "Ross");
    game.newGame();
    EXPECT_STREQ(game.seatProfiles[7].name, "Ross");
    EXPECT_STREQ(game.seatProfiles[8].name, "Elvis");
}

TEST_F(NewGame, DealsAHandFromTheSmallBlindAtSeatTwo)
{
    playersAtTable = 10;
    game.setDefaults();
    // Both start away from 0, so the zeros below show that newGame cleared them.
    screenMode = 5;
    suppressReopen = 1;
    game.newGame();
    EXPECT_EQ(screenMode, 0);
    EXPECT_EQ(suppressReopen, 0);
    EXPECT_EQ(game.firstSeat, 2);
    EXPECT_EQ(game.tableSize, 10);
    EXPECT_EQ(game.board[0].rank >= 0, true);
    // Chips are only moved between stacks and bets: nobody has more than the stake in.
    for (int s = 0; s < 10; ++s) EXPECT_LE(game.bet[s], game.stack[s]);
}

TEST_F(NewGame, FirstDefaultGameResetsPostsAndDeals)
{
    playersAtTable = 6;
    game.setDefaults();
    gameSpeed = 0;
    game.startDefaultGame();
    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(gameSpeed, 24);
    // All ten stacks are filled, although six players are at the table.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(game.stack[s], 4000);
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_GE(game.board[4].rank, 0);
}

TEST_F(NewGame, DefaultGameAfterAGameDealsWithoutANewHand)
{
    playersAtTable = 6;
    game.setDefaults();
    // This call leaves gameStarted at 1, so the second one meets a game already begun.
    game.startDefaultGame();
    // A default game again (after a tournament, say): defaults, then the deal
    // straight away, from the small blind at seat 0 that the defaults leave.
    game.seatResult[4] = 7;  // only a new hand would put this back to -1
    game.startDefaultGame();
    EXPECT_EQ(game.seatResult[4], 7);
    EXPECT_EQ(game.firstSeat, 0);
    EXPECT_EQ(gameStarted, 1);
    EXPECT_GE(game.board[0].rank, 0);
}

}  // namespace
