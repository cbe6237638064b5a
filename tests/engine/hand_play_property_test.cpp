#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "support/table_builder.h"

namespace {

constexpr int kCallX = 200, kCallRow = 345;
constexpr int kFoldX = 200, kFoldRow = 365;
constexpr int kLimitCallX = 200, kLimitCallRow = 250;
constexpr int kLimitFoldX = 200, kLimitFoldRow = 320;
constexpr int kMostClicks = 80;

int nextOccupied(int seat)
{
    for (int k = 1; k <= 10; ++k) {
        const int s = (seat + k) % 10;
        if (!game.seatEmpty[s]) return s;
    }
    return seat;
}

// A random table just after the blinds, the computer seats in front of the
// human having acted.
int dealRandomHand(unsigned seed)
{
    table::reset();
    seedRandomWith(seed);
    table::dealCards();
    game.structure = kLimit + random(3);
    game.raiseCap = game.structure == kLimit ? 2 + random(3) : 999;
    game.bigBlind = 20;
    const int players = 2 + random(9);
    int total = 0;
    for (int s = 0; s < 10; ++s) {
        const bool seated = s == 9 || random(10) < players;
        if (!seated) continue;
        table::seat(s, 40 + 10 * random(300), 0);
        game.toAct[s] = 1;
        total += game.stack[s];
    }
    game.playersInHand = 0;
    for (int s = 0; s < 10; ++s) game.playersInHand += !game.seatEmpty[s];
    if (game.playersInHand < 2) {
        table::seat(0, 1000, 0);
        game.toAct[0] = 1;
        total += 1000;
        game.playersInHand = 2;
    }
    game.firstSeat = game.seatEmpty[3] ? nextOccupied(3) : 3;
    const int small = game.firstSeat;
    const int big = nextOccupied(small);
    game.bet[small] = game.lastBet[small] = game.playersInHand == 2 ? 20 : 10;
    game.action[small] = kActionBet;
    game.bet[big] = game.lastBet[big] = 20;
    game.action[big] = kActionRaise;
    game.raisesInStreet[big] = 1;
    game.raisesAtLastBet[small] = 1;
    game.lastActorSeat = big;
    game.pot = game.bet[small] + game.bet[big];
    street = 0;
    game.handState = 0;
    skipDelays = 1;
    game.loopSeat = nextOccupied(big) == 9 ? 0 : nextOccupied(big);
    game.computerBettingLoop(0);
    return total;
}

}  // namespace

// Whatever the human clicks, every hand ends in a settlement within a few
// clicks, and no chip is made or lost on the way.
TEST(HandPlay, EveryHandIsSettledAndKeepsTheChips)
{
    int settled = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        const int total = dealRandomHand(seed);
        int clicks = 0;
        while (!game.handOver && clicks < kMostClicks) {
            const bool fold = random(100) < 12;
            if (game.structure == kLimit) game.humanActionClick(fold ? kLimitFoldX : kLimitCallX, fold ? kLimitFoldRow : kLimitCallRow);
            else game.humanActionClick(fold ? kFoldX : kCallX, fold ? kFoldRow : kCallRow);
            ++clicks;
        }
        ASSERT_EQ(game.handOver, 1) << "seed " << seed << ": not settled after " << clicks << " clicks";
        ASSERT_EQ(table::stackSum(), total) << "seed " << seed;
        for (int s = 0; s < 10; ++s) ASSERT_GE(game.stack[s], 0) << "seed " << seed << " seat " << s;
        ++settled;
    }
    EXPECT_EQ(settled, 400);
}

namespace {

constexpr int kLimitRaiseX = 400, kLimitRaiseRow = 250;
constexpr int kRaiseX = 300, kRaiseRow = 250;
constexpr int kPanelOkX = 280, kPanelOkRow = 350;

int chipsAtTable()
{
    int sum = 0;
    for (int s = 0; s < 10; ++s) sum += game.stack[s];
    return sum;
}

}  // namespace

// Whole games from the first deal: hand after hand the human calls, checks,
// folds or raises at random (outside Limit through the raise panel's OK
// button). Each hand settles within a few clicks and pays out exactly the
// chips its players started it with.
TEST(HandPlay, WholeGamesSettleEveryHandAndKeepTheChips)
{
    int hands = 0;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        table::reset();
        table::clearWindowHooks();
        table::screenWidth(1024);
        gameStarted = 1;
        seedRandomWith(seed);
        constexpr int kTableSizes[] = {2, 6, 8, 9, 10};  // the start screen's choices
        playersAtTable = kTableSizes[seed % 5];
        gameSpeed = 24;
        game.setDefaults();
        game.newGame();
        game.structure = kLimit + static_cast<int>(seed % 3);
        for (int hand = 0; hand < 30 && game.stack[9] > 0; ++hand) {
            if (hand > 0) {
                game.resetHand();
                game.postBlinds();
            }
            const int before = chipsAtTable();
            if (hand > 0) game.dealHand();
            int clicks = 0;
            while (!game.handOver && clicks < kMostClicks) {
                const int pick = random(100);
                if (game.structure == kLimit) {
                    if (pick < 10) game.humanActionClick(kLimitFoldX, kLimitFoldRow);
                    else if (pick < 30) game.humanActionClick(kLimitRaiseX, kLimitRaiseRow);
                    else game.humanActionClick(kLimitCallX, kLimitCallRow);
                } else if (pick < 10) {
                    game.humanActionClick(kFoldX, kFoldRow);
                } else if (pick < 25) {
                    // Opens the raise panel; its OK button bets what it holds.
                    game.humanActionClick(kRaiseX, kRaiseRow);
                    if (game.handState >= 10) game.raisePanelClick(game.handState, kPanelOkX, kPanelOkRow);
                } else {
                    game.humanActionClick(kCallX, kCallRow);
                }
                ++clicks;
            }
            ASSERT_EQ(game.handOver, 1) << "seed " << seed << " hand " << hand;
            ASSERT_EQ(chipsAtTable(), before) << "seed " << seed << " hand " << hand;
            hands += game.playersInHand > 1;
            for (int s = 0; s < 10; ++s) ASSERT_GE(game.stack[s], 0) << "seed " << seed << " hand " << hand;
        }
    }
    table::clearWindowHooks();
    // Opponents that bet and raise break the calling human in many games well
    // before the thirtieth hand, so the floor only checks that hands were played.
    EXPECT_GT(hands, 300) << "hands with opponents actually played";
}
