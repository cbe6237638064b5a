#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "engine/table/seat_state.h"
#include "platform/test_hooks.h"
#include "support/table_builder.h"

namespace {

// Click positions (x, row) of the No Limit and Pot Limit buttons.
constexpr int kCallX = 200, kCallRow = 345;
constexpr int kFoldX = 200, kFoldRow = 365;
constexpr int kRaiseX = 300, kRaiseRow = 250;
// Limit buttons.
constexpr int kLimitCallX = 200, kLimitCallRow = 250;
constexpr int kLimitRaiseX = 400, kLimitRaiseRow = 250;

// The human faces a bet on the flop: seat 3 bet 100, seat 6 called.
class HumanActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::reset();
        seedRandomWith(17);
        table::dealCards();
        table::seat(3, 2000, 140);
        table::seat(6, 2000, 140);
        table::seat(9, 1000, 40);
        game.pot = 320;
        street = 1;
        game.handState = 3;
        game.humanActionCount = 1;
        game.playersInHand = 3;
        game.toAct[9] = 1;
        game.action[3] = kActionBet;
        game.action[6] = kActionCall;
        game.lastActorSeat = 3;
    }

    static int count(const std::string& entry)
    {
        const auto& log = table::feedback();
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

}  // namespace

TEST_F(HumanActions, CallMatchesTheBetAndClosesTheStreet)
{
    soundOn = 1;
    game.humanActionCount = 2;
    game.humanActionClick(kCallX, kCallRow);
    EXPECT_EQ(game.bet[9], 140);
    EXPECT_EQ(game.action[9] == kActionCall || street == 2, true);
    EXPECT_EQ(count("drop.wav:0"), 1);
    EXPECT_EQ(street, 2);  // nobody left to act: the turn
    EXPECT_EQ(game.humanActionCount, 3);
}

// A check button left on show while he owes chips does not make his call a
// check: the chips he puts in are called, with the call's label and sound.
TEST_F(HumanActions, MatchingABetIsACallWhicheverButtonWasShown)
{
    soundOn = 1;
    centreImageShown = 769;
    game.toAct[3] = 1;  // keeps the street open
    game.humanActionClick(kCallX, kCallRow);
    EXPECT_EQ(count("ping.wav:0"), 0);
    EXPECT_EQ(count("drop.wav:0"), 1);
    EXPECT_EQ(game.bet[9], 140);
    EXPECT_EQ(game.handState, 4);
}

TEST_F(HumanActions, CallCoveringTheStackPutsTheHumanAllInAndPlaysOut)
{
    game.bet[3] = 1500;
    game.stack[9] = 900;
    game.humanActionClick(kCallX, kCallRow);
    EXPECT_TRUE(seatAllIn(game, 9));
    EXPECT_EQ(game.handOver, 1);
    EXPECT_GE(game.lastBet[9], 0);
    // The human could put in no more than his stack.
    EXPECT_EQ(table::stackSum(), 2000 + 2000 + 900);
    EXPECT_GE(game.stack[9], 0);
}

TEST_F(HumanActions, RaiseBandCallsWhenTheStackIsCovered)
{
    game.bet[3] = 1500;
    game.stack[9] = 900;
    game.humanActionClick(kRaiseX, kRaiseRow);
    EXPECT_TRUE(seatAllIn(game, 9));
    EXPECT_LT(game.handState, 10);
}

TEST_F(HumanActions, RaiseClickOpensTheRaisePanel)
{
    struct Case {
        int x, row;
    };
    constexpr Case kCases[] = {{kRaiseX, kRaiseRow}, {150, 190}, {400, 185}};
    for (const Case& c : kCases) {
        SetUp();
        game.humanActionClick(c.x, c.row);
        EXPECT_EQ(game.handState, 11) << c.x << "," << c.row;
        EXPECT_EQ(savedHandState, 4);
        EXPECT_EQ(game.toAct[9], 1);
    }
}

TEST_F(HumanActions, RaiseCapOfFourRefusesSilently)
{
    game.raiseCap = 4;
    game.raisesInStreet[3] = 3;
    game.raisesInStreet[6] = 1;
    game.loopSeat = 7;
    platform::hooks().reset();
    game.humanActionClick(kRaiseX, kRaiseRow);
    EXPECT_EQ(game.handState, 4);  // only the common steps
    EXPECT_EQ(game.humanActionCount, 2);
    EXPECT_EQ(game.loopSeat, 3);
    EXPECT_EQ(game.toAct[9], 1);
    EXPECT_TRUE(table::feedback().empty());
    EXPECT_TRUE(platform::hooks().entries(platform::LogKind::MessageBox).empty());
}

TEST_F(HumanActions, LimitRaiseWithoutChipsIsRefusedWithAWarning)
{
    struct Case {
        int stack, bet, level;
        const char* warning;
    };
    const Case cases[] = {
        {500, 500, 500, "You haven't money. You cannot rise."},
        {600, 500, 700, "You may only all-in."},
    };
    for (const Case& c : cases) {
        SetUp();
        game.structure = kLimit;
        game.raiseCap = 3;
        game.stack[9] = c.stack;
        game.bet[9] = c.bet;
        game.bet[3] = c.level;
        platform::hooks().reset();
        game.humanActionClick(kLimitRaiseX, kLimitRaiseRow);
        const auto boxes = platform::hooks().entries(platform::LogKind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].name, c.warning);
        EXPECT_EQ(boxes[0].extra, "Warning");
        EXPECT_EQ(game.bet[9], c.bet);
        EXPECT_EQ(game.toAct[9], 1);
    }
}

// Between the buttons (right of the call and fold buttons, above the raise
// band's end) a click must not pass the turn while the human owes chips.
TEST_F(HumanActions, ClickBetweenTheButtonsDoesNothing)
{
    game.humanActionClick(300, 340);
    EXPECT_EQ(game.toAct[9], 1);
    EXPECT_EQ(game.humanActionCount, 1);
    EXPECT_EQ(game.handState, 3);
    EXPECT_EQ(game.bet[9], 40);
    game.humanActionClick(500, 100);  // outside every band
    EXPECT_EQ(game.humanActionCount, 1);
}

TEST_F(HumanActions, LimitCallAnywhereInTheCallArea)
{
    game.structure = kLimit;
    soundOn = 1;
    game.humanActionClick(kLimitCallX, kLimitCallRow);
    EXPECT_EQ(game.bet[9], 140);
    EXPECT_EQ(count("drop.wav:0"), 1);
}

TEST_F(HumanActions, FoldOnTheTurnReachesTheSettlement)
{
    street = 2;
    game.toAct[3] = 1;
    game.toAct[6] = 1;
    game.humanActionClick(kFoldX, kFoldRow);
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(game.handState, 5);
    EXPECT_EQ(game.stack[9], 960);
    EXPECT_EQ(table::stackSum(), 4960 + 40);
}

TEST_F(HumanActions, FoldBeforeTheFlopPlaysEveryStreetOut)
{
    street = 0;
    game.handState = 0;
    game.humanActionClick(kFoldX, kFoldRow);
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(street, 3);
    EXPECT_EQ(table::stackSum(), 5000);
}

// A hand already settled leaves every street end without effect; playing it
// out must still come to an end.
TEST_F(HumanActions, PlayingOutNeverLoopsPastTheRiver)
{
    game.handOver = 1;
    game.playOutHand(0);
    EXPECT_EQ(game.outOfBetting[9], 1);
    EXPECT_LE(street, 3);
}

TEST_F(HumanActions, BetBelowTheMinimumIsRefusedWhenABigBlindIsAffordable)
{
    struct Case {
        int stack, bet, amount;
        bool refused;
    };
    // The human has 500 in from earlier streets and nothing to call.
    const Case cases[] = {
        {1000, 500, 10, true},  // 500 behind: a big blind more is affordable
        {510, 500, 5, false},   // 10 behind: the small bet stands
        {1000, 500, 20, false},
        // Fault: a bet of nothing stood as an opening bet when a big blind
        // was out of reach, and the computers were asked to answer it.
        {510, 500, 0, true},
        {1000, 500, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        game.bet[3] = c.bet;
        game.bet[6] = c.bet;
        game.stack[9] = c.stack;
        game.bet[9] = c.bet;
        game.handState = 11;
        soundOn = 1;
        table::clearFeedback();
        const int result = game.humanBet(11, c.amount, 999);
        EXPECT_EQ(result, c.amount);
        if (c.refused) {
            EXPECT_EQ(game.bet[9], c.bet);
            EXPECT_EQ(game.handState, 11);
            EXPECT_EQ(count("rise.wav:1"), 1);
        } else {
            EXPECT_EQ(game.bet[9], std::min(c.bet + c.amount, c.stack));
            EXPECT_EQ(game.handState == 4 || game.handOver == 1, true);
        }
    }
}

TEST_F(HumanActions, BetIsCutToTheLimitAndToTheChips)
{
    game.handState = 11;
    EXPECT_EQ(game.humanBet(11, 5000, 600), 600);
    EXPECT_EQ(game.bet[9], 740);
    EXPECT_EQ(game.action[9], kActionBet);
    EXPECT_STREQ(game.seatAmountText[9], "600");
    EXPECT_STREQ(game.textBuf, "Open 600");
    EXPECT_EQ(game.lastActorSeat, 9);
    EXPECT_EQ(game.handState, 4);

    SetUp();
    game.raisesInStreet[3] = 1;
    EXPECT_EQ(game.humanBet(11, 300, 600), 300);
    EXPECT_EQ(game.action[9], kActionRaise);
    EXPECT_STREQ(game.textBuf, "Rise 300");
}

// The raise panel reads the result as the chips added beyond the amount to match.
TEST_F(HumanActions, AllInBetReturnsWhatWasReallyAdded)
{
    game.handState = 11;
    // 900 fits the 960 behind, but only 860 are left after matching 140.
    const int result = game.humanBet(11, 900, 5000);
    EXPECT_EQ(result, 860);
    EXPECT_TRUE(seatAllIn(game, 9));
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(table::stackSum(), 5000);
}

namespace {

// What the human had put in when the computer seats were first asked to
// answer him.
class HumanBetWatch : public opponents::LoopObserver {
public:
    int bet = -1;
    bool allIn = false;
    void loopEntered(const Game& g, int) override
    {
        if (bet >= 0) return;
        bet = g.bet[9];
        allIn = seatAllIn(g, 9);
    }
};

}  // namespace

// Fault: under Limit a raise the human could not cover was cut to the largest
// raise, which there is the raise cap floored at a big blind: with 300
// behind on the turn (big blind 200, cap 2) he put in 200, neither the fixed
// 400 nor his all-in. He puts in all he has; who covers the size, the size.
TEST(HumanLimitRaise, ShortRaiseGoesAllInAndAFullOneIsTheFixedSize)
{
    struct Case {
        int stack;
        int bet;  // the human's bet when the computer seats answer
        bool allIn;
    };
    const Case cases[] = {{900, 900, true}, {1100, 1000, false}};
    for (const Case& c : cases) {
        table::reset();
        seedRandomWith(1);
        table::dealCards();
        table::seat(6, 7300, 600);
        table::seat(9, c.stack, 600);
        game.structure = kLimit;
        game.bigBlind = 200;
        game.raiseCap = 2;
        game.playersInHand = 2;
        game.pot = 1200;
        street = 2;
        game.handState = 4;
        game.humanActionCount = 3;
        game.toAct[9] = 1;
        game.action[6] = kActionCheck;
        game.lastActorSeat = 6;
        skipDelays = 1;
        const int chips = table::stackSum();
        HumanBetWatch watch;
        opponents::loopObserver = &watch;
        game.humanActionClick(kLimitRaiseX, kLimitRaiseRow);
        opponents::loopObserver = nullptr;
        EXPECT_EQ(watch.bet, c.bet) << "stack " << c.stack;
        EXPECT_EQ(watch.allIn, c.allIn) << "stack " << c.stack;
        if (game.handOver) {
            EXPECT_EQ(table::stackSum(), chips) << "stack " << c.stack;
        }
    }
}

namespace {

// Which computer seats the betting loop serves, street by street.
class ServedSeats : public opponents::LoopObserver {
public:
    ServedSeats() { opponents::loopObserver = this; }
    ~ServedSeats() override { opponents::loopObserver = nullptr; }
    void seatServed(const Game&, int seat, bool after) override
    {
        if (!after) served[street].push_back(seat);
    }
    std::vector<int> served[4];
};

}  // namespace

// Fault: the human's all-in that only called the bet marked every computer
// seat still betting to act again, and seats that had matched his bet folded
// the chips they had put in or raised where nothing had reopened the betting
// (nine seats, seats 6, 7 and 8 call 40, the human calls 40 all-in). Only an
// all-in that lifts the level asks the seats that then owe chips.
TEST(HumanAllIn, OnlyAnAllInAboveTheLevelAsksTheOthersAgain)
{
    struct Case {
        const char* name;
        int chips;       // the human's stack; 40 of it went in before the flop
        int raiseBy;     // 0: he clicks call, else he bets this over the level
        bool othersAsked;
    };
    const Case cases[] = {
        {"call all-in for exactly the bet", 80, 0, false},
        {"call all-in for less than the bet", 60, 0, false},
        {"all-in raise above the bet", 200, 160, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table::reset();
        seedRandomWith(31);
        table::dealCards();
        game.structure = kNoLimit;
        game.raiseCap = 999;
        game.bigBlind = 20;
        table::seat(6, 2000, 80, kActionBet);  // 40 before the flop, then a bet of 40
        table::seat(7, 2000, 80, kActionCall);
        table::seat(8, 2000, 80, kActionCall);
        table::seat(9, c.chips, 40);
        game.raisesInStreet[6] = 1;
        game.lastActorSeat = 6;
        game.betMadeInStreet = 1;
        game.pot = table::totalBets();
        street = 1;
        game.handState = 4;
        game.humanActionCount = 2;
        game.playersInHand = 4;
        for (int s : {6, 7, 8}) game.toAct[s] = 0;
        game.toAct[9] = 1;

        ServedSeats watch;
        if (c.raiseBy == 0) game.humanActionClick(kCallX, kCallRow);
        else game.humanBet(11, c.raiseBy, 10000);

        EXPECT_TRUE(seatAllIn(game, 9));
        const std::vector<int>& flop = watch.served[1];
        for (int s : {6, 7, 8}) {
            const bool asked = std::find(flop.begin(), flop.end(), s) != flop.end();
            EXPECT_EQ(asked, c.othersAsked) << "seat " << s;
        }
        EXPECT_EQ(game.handOver, 1) << "the hand plays out to its settlement";
    }
}
