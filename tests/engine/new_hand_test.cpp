/*
 * Checks how a hand begins: which seats stay, what is wiped from the last hand, who posts which
 * blind and who acts next. Most tests seat players with equal stacks, adjust one or two, then run
 * the reset and the two blind postings in that order and read the seat arrays. With the usual big
 * blind of 40 the small blind is 20. The last test covers the seat searches on tables with no
 * computer player or nobody at all.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/cards/deal_blinds.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_search.h"
#include "engine/table/window_controls.h"
#include "support/fresh_game.h"
#include "support/table_builder.h"

namespace {

// The hook is a plain function, so it reports through this variable.
int lobbyItemState = -1;
void recordLobbyItem(int enabled) { lobbyItemState = enabled; }

// Window hooks are global and outlive a test, so they are cleared on both sides of it. One test
// installs a recorder that must not be called from the next.
class NewHand : public testing::Test {
protected:
    void SetUp() override
    {
        freshGame();
        table::clearWindowHooks();
        gameKind = 1;
        game.bigBlind = 40;
        std::strcpy(playerName, "Guest");
    }
    void TearDown() override { table::clearWindowHooks(); }

    // The two postings of a hand: the new hand's and the deal's.
    static void postBothTimes(int firstSeat)
    {
        // The first seat is written after the reset, so the postings see exactly the seat the test
        // asked for. The second posting repeats the first and must leave the same bets, not add to
        // them.
        game.resetHand();
        game.firstSeat = firstSeat;
        game.postBlinds();
        postBlindsAgain(game);
    }
};

// The limit is the big blind itself: 39 of 40 chips leaves and 40 stays. The human with nothing
// still counts, so four seats become three players.
TEST_F(NewHand, ComputerBelowTheBigBlindLeavesOneWithExactlyItStays)
{
    table::occupy({0, 3, 5, 9}, 4000);
    game.stack[3] = 39;
    game.stack[5] = 40;
    game.stack[9] = 0;  // the human is never removed
    game.resetHand();
    EXPECT_EQ(game.seatEmpty[3], 1);
    EXPECT_EQ(game.seatEmpty[5], 0);
    EXPECT_EQ(game.seatEmpty[9], 0);
    EXPECT_EQ(game.playersInHand, 3);
    EXPECT_EQ(game.outOfBetting[3], 1);
    EXPECT_EQ(game.toAct[3], 0);
    EXPECT_EQ(game.action[3], kActionFold);
    EXPECT_EQ(game.action[5], kActionNone);
    EXPECT_EQ(game.toAct[5], 1);
}

// In a tournament nobody is out while he holds chips: a computer seat short
// of the big blind stays and plays what he has; only one without a chip
// leaves. The single table keeps its rule (above).
TEST_F(NewHand, InATournamentOnlyAComputerWithoutChipsLeaves)
{
    struct Case {
        int stack;
        bool leaves;
    };
    const Case cases[] = {{0, true}, {1, false}, {19, false}, {39, false}, {40, false}, {4000, false}};
    for (const Case& c : cases) {
        table::occupy({0, 3, 5, 9}, 4000);
        game.stack[3] = c.stack;
        // The mode is a global switch, so it is on only for the reset and goes back before the
        // checks.
        tournamentMode = 1;
        game.resetHand();
        tournamentMode = 0;
        EXPECT_EQ(game.seatEmpty[3], c.leaves ? 1 : 0) << c.stack;
        EXPECT_EQ(game.playersInHand, c.leaves ? 3 : 4) << c.stack;
        EXPECT_EQ(game.toAct[3], c.leaves ? 0 : 1) << c.stack;
    }
}

// A blind never takes more than the seat holds: a short stack's blind is
// all his chips, so no chip is bet that does not exist.
TEST_F(NewHand, AShortStackPostsHisBlindAsFarAsHisChipsGo)
{
    struct Case {
        const char* what;
        bool headsUp;  // seats 4 and 9, else 0, 3, 5 and 9
        int firstSeat, shortSeat, chips;
    };
    // Each chip count lies below the blind due, such as 15 of 20 or 25 of 40. The third case makes
    // the big blind equal to the full small blind of 20, where a mix-up of the two amounts could
    // hide.
    const Case cases[] = {
        {"short small blind", false, 0, 0, 15},
        {"short big blind", false, 0, 3, 25},
        {"big blind of exactly the small blind", false, 0, 3, 20},
        {"heads-up single blind", true, 0, 4, 30},
        {"the human's single blind", true, 9, 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.headsUp) table::occupy({4, 9}, 4000);
        else table::occupy({0, 3, 5, 9}, 4000);
        game.stack[c.shortSeat] = c.chips;
        // Outside a tournament the reset would remove a computer seat holding less than 40, and
        // there would be no short blind left to post.
        tournamentMode = 1;
        postBothTimes(c.firstSeat);
        tournamentMode = 0;
        EXPECT_EQ(game.seatEmpty[c.shortSeat], 0);
        EXPECT_EQ(game.bet[c.shortSeat], c.chips);
        // Posting leaves the stack as it was and only records the bet, so a seat with 15 chips
        // shows 15 in both places. That is why the two can be compared directly.
        for (int s = 0; s < 10; ++s) EXPECT_LE(game.bet[s], game.stack[s]) << "seat " << s;
    }
}

// Every field checked below is first filled with something a finished hand could leave, so a value
// the reset skips shows up as a failure.
TEST_F(NewHand, ClearsTheHandAndShowsTheNameCapitalised)
{
    table::occupy({4, 9}, 4000);
    std::strcpy(playerName, "gUEST");
    game.bet[4] = 300;
    game.handValues[4][1] = 512;
    game.allInRecord[4] = {2, 40};
    game.seatResult[4] = 3;
    std::strcpy(game.seatAmountText[4], "1234567");
    game.boardWork[2] = Card{1, 1};
    game.bestFive[9][4] = Card{1, 2};
    street = 3;
    game.handState = 5;
    window_controls::hooks().enableLobbyMenuItem = recordLobbyItem;
    // Starting from 1 means the 0 below can only come from the reset calling the hook.
    lobbyItemState = 1;
    game.resetHand();
    EXPECT_EQ(lobbyItemState, 0);  // the lobby waits for the next settlement
    EXPECT_STREQ(playerName, "Guest");
    EXPECT_EQ(game.bet[4], 0);
    EXPECT_EQ(game.handValues[4][1], 0);
    EXPECT_EQ(game.allInRecord[4].street, 0);
    EXPECT_EQ(game.allInRecord[4].share, 0);
    EXPECT_EQ(game.seatResult[4], -1);
    EXPECT_STREQ(game.seatAmountText[4], "_");
    // A rank of -1 marks a place without a card.
    for (const Card& c : game.workBlock) EXPECT_EQ(c.rank, -1);
    EXPECT_EQ(street, 0);
    EXPECT_EQ(game.handState, 0);

    std::strcpy(playerName, "");
    game.resetHand();
    EXPECT_STREQ(playerName, "");
}

struct BlindCase {
    const char* name;
    std::initializer_list<int> seats;
    int firstSeat;
    int smallSeat, bigSeat, loopSeat;  // heads-up: bigSeat -1, smallSeat the blind seat
};

// The first seat is only where the search begins. With seats 1, 4, 6 and 9 and a start at 2, the
// small blind falls to 4, the big blind to 6 and the first turn to 9. A start at 9 wraps round to
// 0 and then 4.
TEST_F(NewHand, BlindStateAfterBothPostings)
{
    const BlindCase cases[] = {
        {"ten players", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 2, 3, 4},
        {"gaps in the seats", {1, 4, 6, 9}, 2, 4, 6, 9},
        {"wrapping from the human", {0, 4, 9}, 9, 9, 0, 4},
        {"three players from seat 7", {3, 7, 9}, 7, 7, 9, 3},
    };
    for (const BlindCase& c : cases) {
        SCOPED_TRACE(c.name);
        table::occupy(c.seats, 4000);
        postBothTimes(c.firstSeat);
        const int sb = c.smallSeat, bb = c.bigSeat;
        EXPECT_EQ(game.bet[sb], 20);
        EXPECT_EQ(game.bet[bb], 40);
        EXPECT_EQ(game.plannedBetEarly[sb], 20);
        EXPECT_EQ(game.plannedBetEarly[bb], 40);
        EXPECT_EQ(game.action[sb], kActionBet);
        EXPECT_EQ(game.action[bb], kActionRaise);
        EXPECT_EQ(game.toAct[sb], 1);
        EXPECT_EQ(game.toAct[bb], 1);
        // The big blind counts as the first raise of the street and the small blind does not.
        EXPECT_EQ(game.raisesInStreet[sb], 0);
        EXPECT_EQ(game.raisesInStreet[bb], 1);
        EXPECT_EQ(game.raisesAtLastBet[sb], 1);
        EXPECT_EQ(game.raisesAtLastBet[bb], 0);
        EXPECT_STREQ(game.seatAmountText[sb], "20");
        // Only the small blind shows its amount; the big blind keeps the blank text that the reset
        // wrote.
        EXPECT_STREQ(game.seatAmountText[bb], "_");
        EXPECT_EQ(game.loopSeat, c.loopSeat);
        // A posting that moved on by a seat the second time would leave chips here.
        int others = 0;
        for (int s = 0; s < 10; ++s)
            if (s != sb && s != bb) others += game.bet[s];
        EXPECT_EQ(others, 0);
    }
}

// With two players one seat posts the whole 40 and the other posts nothing, then acts first.
// Whether the blind seat is still to act depends on where it sits: seat 7 keeps its turn, while
// seats 4 and 9 do not.
TEST_F(NewHand, HeadsUpPostsOneFullBigBlind)
{
    struct Case { int blindSeat; int other; int toAct; };
    for (const Case c : {Case{4, 9, 0}, Case{7, 9, 1}, Case{9, 4, 0}}) {
        SCOPED_TRACE("blind at seat " + std::to_string(c.blindSeat));
        table::occupy({c.blindSeat, c.other}, 4000);
        postBothTimes(c.blindSeat);
        EXPECT_EQ(game.playersInHand, 2);
        EXPECT_EQ(game.bet[c.blindSeat], 40);
        EXPECT_EQ(game.plannedBetEarly[c.blindSeat], 40);
        EXPECT_EQ(game.action[c.blindSeat], kActionBet);
        EXPECT_EQ(game.toAct[c.blindSeat], c.toAct);
        EXPECT_EQ(game.raisesInStreet[c.blindSeat], 1);
        EXPECT_EQ(game.raisesAtLastBet[c.blindSeat], 0);
        EXPECT_STREQ(game.seatAmountText[c.blindSeat], "40");
        EXPECT_EQ(game.bet[c.other], 0);
        EXPECT_EQ(game.toAct[c.other], 1);
        EXPECT_EQ(game.loopSeat, c.other);
    }
}

// Tournament blinds reach seven digits; the amount text keeps every digit.
TEST_F(NewHand, BlindAmountTextHoldsSevenDigits)
{
    game.bigBlind = 2000000;
    table::occupy({4, 9}, 4000000);
    postBothTimes(4);
    EXPECT_STREQ(game.seatAmountText[4], "2000000");
    // Three players are needed for a small blind, which is half of 20000000 and so has eight
    // digits. The stacks are twice the big blind, so nobody is removed and no blind is cut short.
    table::occupy({0, 4, 9}, 40000000);
    game.bigBlind = 20000000;
    postBothTimes(0);
    EXPECT_STREQ(game.seatAmountText[0], "10000000");
}

// A restored or hand-built table with no computer seat (or no seat at all)
// still ends every seat search.
TEST(SeatSearch, EndsWhenEveryComputerSeatIsEmpty)
{
    freshGame();
    table::clearWindowHooks();
    for (int& e : game.seatEmpty) e = 1;
    game.seatEmpty[9] = 0;
    // The starts 12 and -3 lie outside the table and must still lead to the only occupied seat.
    for (int from : {0, 5, 9, 12, -3}) {
        game.firstSeat = from;
        moveDealer(game);
        EXPECT_EQ(game.firstSeat, 9) << from;
        EXPECT_EQ(game.loopSeat, 9);
    }
    game.seatEmpty[9] = 1;  // not even the human: the searches still end
    EXPECT_EQ(nextOccupiedSeat(game, 4), 9);
    game.firstSeat = 3;
    // The count claims three players although every seat is empty, so both postings have to
    // search, end and charge nobody.
    game.playersInHand = 3;
    game.bigBlind = 40;
    game.postBlinds();
    postBlindsAgain(game);
    for (int b : game.bet) EXPECT_EQ(b, 0);

    // The search begins after the given seat: from 1 it skips the empty 2 and finds 3, and from 9
    // it wraps to 0.
    for (int& e : game.seatEmpty) e = 0;
    game.seatEmpty[2] = 1;
    EXPECT_EQ(nextOccupiedSeat(game, 1), 3);
    EXPECT_EQ(nextOccupiedSeat(game, 9), 0);
}

}  // namespace
