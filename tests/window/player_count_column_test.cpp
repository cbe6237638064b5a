// The table's player-count column: a click lowers the number of players.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "window_session.h"

namespace {

constexpr int kColumnX = 760;

// Counts over all ten seats, the human's seat 9 included, so the result checks game.playersInHand
// against the seat flags themselves.
int players()
{
    int n = 0;
    for (int s = 0; s < 10; ++s) n += game.seatEmpty[s] ? 0 : 1;
    return n;
}

}  // namespace

TEST(PlayerCountColumn, ClickLowersThePlayersAndMarksTheSeatsInUse)
{
    WindowSession s(1);
    s.play();
    ASSERT_EQ(game.playersInHand, 9);
    s.clickTable(kColumnX, 240);  // six players
    EXPECT_EQ(game.tableSize, 6);
    EXPECT_EQ(game.playersInHand, 6);
    EXPECT_EQ(players(), 6);
    // Going from nine players to six empties three more seats; with ten seats, four are then
    // empty.
    for (int seat : {0, 8, 3}) {
        EXPECT_TRUE(game.seatEmpty[seat]) << seat;
        EXPECT_STREQ(game.seatProfiles[seat].name, "Nobody ") << seat;
    }
    // Stops before seat 9, the human's own, since only opponents are compared here.
    for (int seat = 0; seat < 9; ++seat) EXPECT_EQ(game.opponentInUse[seat], game.seatEmpty[seat] ? 0 : 1) << seat;

    // A count at or above the players changes nothing.
    s.clickTable(kColumnX, 120);
    EXPECT_EQ(game.playersInHand, 6);
    s.clickTable(kColumnX, 394);  // two players: seat 4 stays opposite the human
    EXPECT_EQ(players(), 2);
    EXPECT_FALSE(game.seatEmpty[4]);
}

TEST(PlayerCountColumn, NarrowScreenOffersSevenAtMost)
{
    // On this smaller window the game starts with eight players, so seven is the first count that
    // lowers it. The rows differ too: two players is at 324, not 394.
    WindowSession s(2, 800, 600);
    s.play();
    ASSERT_EQ(game.playersInHand, 8);
    s.clickTable(kColumnX, 116);
    EXPECT_EQ(game.playersInHand, 7);
    s.clickTable(kColumnX, 324);
    EXPECT_EQ(game.playersInHand, 2);
}

TEST(PlayerCountColumn, DoesNothingInATournament)
{
    WindowSession s(3);
    s.play();
    // Set directly, without starting a tournament, so the nine-player table stays and the click
    // that gave six players above must now change nothing.
    tournamentMode = 1;
    s.clickTable(kColumnX, 240);
    tournamentMode = 0;
    EXPECT_EQ(game.playersInHand, 9);
    EXPECT_EQ(players(), 9);
}
