// Who sits at the computer seats: emptying and seating, the toggle of one
// character, the tournament's trimming and the player count's lowering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/test_hooks.h"
#include "presentation/line_up.h"
#include "support/table_builder.h"

namespace {

class LineUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::hooks().reset();
        platform::hooks().injectScreenSize(1024, 768);
        table::reset();
        gameStarted = 1;
        game.initialStake = 4000;
        for (int& slot : game.freeSeats) slot = -1;
        for (int c = 0; c < 12; ++c) std::snprintf(game.characterNames[c], 10, "%s", characterTable[c].name);
    }
    void TearDown() override { platform::hooks().reset(); }

    // The default line-up at these computer seats, the human at seat 9.
    void seatLineUp(std::initializer_list<int> seats)
    {
        int players = 1;
        for (int s : seats) {
            table::seat(s, 4000, 0);
            const ProfileEntry& p = defaultLineupTable[s];
            game.seatProfiles[s].assign(p.bluff, p.aggression, p.looseness, p.name);
            game.opponentInUse[s] = 1;
            ++players;
        }
        table::seat(9, 4000, 0);
        game.tableSize = game.playersInHand = players;
    }

    static std::vector<int> freeSlots()
    {
        std::vector<int> listed;
        for (int slot = 0; slot < 6; ++slot)
            if (game.freeSeats[slot] != -1) listed.push_back(game.freeSeats[slot]);
        return listed;
    }
};

}  // namespace

TEST_F(LineUp, LoweringThePlayerCountEmptiesSeatsInTheListedOrder)
{
    const struct {
        int screenWidth;
        std::initializer_list<int> seats;
        int count;
        std::vector<int> emptied;  // in the order they leave
    } cases[] = {
        // Seat 5 is empty at nine players: the searches from positions 4, 5
        // and 6 of 2, 6, 7, 1, 5, 0, 8, 3 find 0, 8 and 3.
        {1024, {0, 1, 2, 3, 4, 6, 7, 8}, 6, {0, 8, 3}},
        {1024, {0, 1, 2, 3, 4, 6, 7, 8}, 2, {2, 6, 7, 1, 0, 8, 3}},
        {1280, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 9, {3}},
        // The narrow list 2, 8, 3, 1, 5, 0.
        {800, {0, 1, 2, 3, 4, 5, 8}, 5, {1, 5, 0}},
        {800, {0, 1, 2, 3, 4, 5, 8}, 2, {2, 8, 3, 1, 5, 0}},
    };
    for (const auto& c : cases) {
        SetUp();
        platform::hooks().injectScreenSize(c.screenWidth, 768);
        seatLineUp(c.seats);
        const int players = game.playersInHand;
        game.reducePlayerCount(c.count);
        SCOPED_TRACE(std::to_string(c.screenWidth) + " wide, " + std::to_string(players) + " to " +
                     std::to_string(c.count));
        EXPECT_EQ(freeSlots(), std::vector<int>(c.emptied.begin(), c.emptied.begin() + std::min<size_t>(6, c.emptied.size())));
        for (int s : c.emptied) {
            EXPECT_TRUE(game.seatEmpty[s]) << s;
            EXPECT_EQ(game.stack[s], 0) << s;
            EXPECT_STREQ(game.seatProfiles[s].name, "Nobody ") << s;
        }
        int occupied = 0;
        for (int s = 0; s < 10; ++s) occupied += game.seatEmpty[s] ? 0 : 1;
        EXPECT_EQ(occupied, c.count);
        EXPECT_EQ(game.tableSize, c.count);
        EXPECT_EQ(game.playersInHand, c.count);
    }
}

TEST_F(LineUp, ACountAtOrAboveThePlayersChangesNothing)
{
    seatLineUp({0, 1, 2, 3, 4, 6, 7, 8});
    for (int n : {9, 10}) {
        game.reducePlayerCount(n);
        EXPECT_EQ(game.tableSize, 9);
        EXPECT_TRUE(freeSlots().empty());
    }
}

TEST_F(LineUp, AnEmptiedSeatTakesTheEmptySeatProfile)
{
    seatLineUp({0, 1, 4});
    game.bet[1] = 120;
    game.raisesFaced[1] = 2;
    emptySeat(game, 1);
    EXPECT_TRUE(game.seatEmpty[1]);
    EXPECT_TRUE(game.outOfBetting[1]);
    EXPECT_EQ(game.toAct[1], 0);
    EXPECT_EQ(game.bet[1], 0);
    EXPECT_EQ(game.raisesFaced[1], 0);
    EXPECT_EQ(game.optionsSection, 5);
    const SeatProfile& p = game.seatProfiles[1];
    EXPECT_STREQ(p.name, "Nobody ");
    EXPECT_EQ(p.bluff, 10);
    EXPECT_EQ(p.aggression, 4);
    EXPECT_EQ(p.looseness, 10);
    EXPECT_EQ(freeSlots(), (std::vector<int>{1}));
}

TEST_F(LineUp, ASeatedCharacterTakesTheMostRecentlyFreedSeatFirst)
{
    seatLineUp({0, 1, 2, 3, 4, 6});
    emptySeat(game, 2);
    emptySeat(game, 6);
    emptySeat(game, 0);
    EXPECT_EQ(seatCharacter(game, 9, 5), 0);
    EXPECT_EQ(seatCharacter(game, 10, 5), 6);
    EXPECT_EQ(seatCharacter(game, 11, 5), 2);
    EXPECT_STREQ(game.seatProfiles[0].name, "Ross");
    EXPECT_STREQ(game.seatProfiles[6].name, "Ali");
    EXPECT_EQ(game.seatProfiles[6].bluff, 10);
    EXPECT_EQ(game.seatProfiles[6].aggression, 8);
    EXPECT_EQ(game.stack[2], game.initialStake);
    EXPECT_EQ(game.action[2], kActionNone);
    EXPECT_TRUE(freeSlots().empty());
    // With no seat listed the default seat is used.
    EXPECT_EQ(seatCharacter(game, 7, 8), 8);
}

// The default seat may hold a player: the character then takes the first
// empty computer seat and the player keeps his.
TEST_F(LineUp, ADefaultSeatThatIsTakenLeavesItsPlayerSeated)
{
    seatLineUp({0, 1, 2, 3, 4});
    game.stack[4] = 2750;
    EXPECT_EQ(seatCharacter(game, 9, 4), 5);
    EXPECT_STREQ(game.seatProfiles[4].name, "Linda");
    EXPECT_EQ(game.stack[4], 2750);
    EXPECT_STREQ(game.seatProfiles[5].name, "Ross");
    // A listed seat that was taken again meanwhile is passed over too.
    game.freeSeats[0] = 1;
    EXPECT_EQ(seatCharacter(game, 10, 1), 6);
    EXPECT_STREQ(game.seatProfiles[1].name, "Darren");
    EXPECT_TRUE(freeSlots().empty());
    // Every computer seat taken: nobody is seated.
    for (int s : {7, 8}) table::seat(s, 4000, 0);
    EXPECT_EQ(seatCharacter(game, 11, 3), -1);
    EXPECT_STREQ(game.seatProfiles[3].name, "Sol");
}

TEST_F(LineUp, ToggleOpponentSelectsAndSeatsByItsLimit)
{
    seatLineUp({0, 1, 2, 3});
    // Limits of 9 and 10 only mark the character.
    for (int limit : {9, 10}) {
        const int c = limit == 9 ? 9 : 10;
        game.toggleOpponent(c, limit);
        EXPECT_EQ(game.opponentInUse[c], 1);
        EXPECT_EQ(game.tableSize, 5);
    }
    EXPECT_EQ(game.optionsDirty, 1);
    for (int s = 4; s < 9; ++s) EXPECT_TRUE(game.seatEmpty[s]) << s;
    // A lower limit seats it, at the default seat table size - 2.
    game.toggleOpponent(11, 8);
    EXPECT_EQ(game.opponentInUse[11], 1);
    EXPECT_EQ(game.tableSize, 6);
    EXPECT_EQ(game.playersInHand, 6);
    EXPECT_STREQ(game.seatProfiles[4].name, "Kevin");
    EXPECT_FALSE(game.seatEmpty[4]);
    // Toggled again it leaves; the table shrinks while it is above the limit.
    game.toggleOpponent(11, 5);
    EXPECT_EQ(game.opponentInUse[11], 0);
    EXPECT_TRUE(game.seatEmpty[4]);
    EXPECT_EQ(game.tableSize, 5);
    game.toggleOpponent(1, 9);
    EXPECT_TRUE(game.seatEmpty[1]);
    EXPECT_EQ(game.tableSize, 5) << "at or below the limit the table size stays";
}

TEST_F(LineUp, BeforeAGameStartsAToggleOnlyClears)
{
    gameStarted = 0;
    seatLineUp({0, 1, 2, 3, 4, 5});
    game.opponentInUse[5] = 0;
    game.toggleOpponent(5, 10);
    EXPECT_EQ(game.opponentInUse[5], 0);
    EXPECT_TRUE(game.seatEmpty[5]) << "Rod's seat is emptied";
    EXPECT_EQ(game.tableSize, 7);
    game.opponentInUse[4] = 0;
    game.toggleOpponent(4, 6);
    EXPECT_TRUE(game.seatEmpty[4]);
    EXPECT_EQ(game.tableSize, 6) << "above the limit the table shrinks";
}

TEST_F(LineUp, TrimmingFitsTheSelectionToTheTableSize)
{
    const struct {
        int screenWidth;
        int players;
        std::vector<int> cleared;  // characters no longer selected
    } cases[] = {
        {1024, 10, {}},
        {1024, 9, {5}},
        {1024, 8, {5, 8}},
        {1024, 6, {5, 8, 0, 3}},
        {1024, 2, {5, 8, 0, 3, 1, 2, 6, 7}},
        {800, 8, {6, 7}},
        {800, 6, {6, 7, 1, 2}},
    };
    for (const auto& c : cases) {
        SetUp();
        platform::hooks().injectScreenSize(c.screenWidth, 768);
        seatLineUp({0, 1, 2, 3, 4, 5, 6, 7, 8});
        playersAtTable = c.players;
        game.trimLineUp();
        for (int k = 0; k < 9; ++k) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), k) != c.cleared.end();
            EXPECT_EQ(game.opponentInUse[k], cleared ? 0 : 1) << c.screenWidth << " wide, " << c.players << ": " << k;
            EXPECT_EQ(game.seatEmpty[k] != 0, cleared) << c.screenWidth << " wide, " << c.players << ": seat " << k;
        }
    }
}

// The selection tells who sits at the table: a character is selected when
// and only when an occupied computer seat holds it, whatever the flags said
// before; an empty seat's old profile and the empty-seat profile select
// nobody.
TEST_F(LineUp, TheSelectionIsMadeToAgreeWithTheSeats)
{
    seatLineUp({0, 1, 4, 7});
    game.seatProfiles[1].assign(1, 6, 4, "Ross");      // character 9 at seat 1
    game.seatProfiles[7].assign(3, 3, 9, "Kevin");     // character 11 at seat 7
    game.seatProfiles[5].assign(9, 9, 3, "Rod");       // seat 5 is empty
    game.seatProfiles[2].assign(10, 4, 10, "Nobody "); // and so is seat 2
    for (int& flag : game.opponentInUse) flag = 1;
    matchSelectionToSeats(game);
    std::vector<int> selected;
    for (int c = 0; c < 12; ++c)
        if (game.opponentInUse[c]) selected.push_back(c);
    EXPECT_EQ(selected, (std::vector<int>{0, 4, 9, 11}));  // Kirk, Linda, Ross, Kevin
}

// On the narrow layout, which shows no seats 6 and 7, a character is never
// seated there, even as the default seat or the only empty ones.
TEST_F(LineUp, NarrowLayoutSeatsOnlyTheSeatsItShows)
{
    platform::hooks().injectScreenSize(800, 600);
    seatLineUp({0, 1, 2, 3, 4});
    EXPECT_EQ(seatCharacter(game, 9, 6), 5);  // seat 6 is not shown: the first shown empty seat
    EXPECT_EQ(seatCharacter(game, 10, 7), 8);
    EXPECT_EQ(seatCharacter(game, 11, 6), -1) << "every shown computer seat is taken";
    EXPECT_TRUE(game.seatEmpty[6]);
    EXPECT_TRUE(game.seatEmpty[7]);
    EXPECT_EQ(std::vector<int>({shownSeat(0), shownSeat(5), shownSeat(6)}), (std::vector<int>{0, 5, 8}));
}
