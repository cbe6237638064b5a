#include <gtest/gtest.h>

#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "support/table_builder.h"

using opponents::LoopFrame;
using opponents::SeatTurn;

namespace {

// Seat 0 facing a level of 100 put in by seat 1 on the flop.
void facingBetOnFlop()
{
    table::computerTable(4);
    street = 1;
    game.bet[1] = 100;
    game.action[1] = kActionBet;
    game.bet[0] = 20;
}

// The loop's frame at a raise cap, with a raise room of 380.
LoopFrame frameAtCap(int cap)
{
    LoopFrame frame;
    frame.cap = cap;
    frame.mr = 380;
    return frame;
}

// Seat 0's turn with no chips planned by the others and a unit of 20.
SeatTurn seatZeroAlone()
{
    SeatTurn turn = table::turnFor(0);
    turn.othersPlans = 0;
    turn.unit = 20;
    return turn;
}

TEST(ComputerChoice, CheckOrCallHere)
{
    struct Case {
        const char* name;
        int ownBet, level, betMade, stack;
        int action, bet, lastAction;
    } cases[] = {
        {"check", 50, 50, 0, 1000, kActionCheck, 50, kActionCheck},
        {"call after a bet", 20, 100, 1, 1000, kActionCall, 100, kActionCheck},
        {"all-in when the level covers the stack", 20, 1000, 1, 600, kActionFold, 600, kActionFold},
    };
    for (const Case& c : cases) {
        table::computerTable(3);
        street = 1;
        game.stack[0] = c.stack;
        game.bet[0] = c.ownBet;
        game.bet[1] = c.level;
        game.stack[1] = 2000;
        game.betMadeInStreet = c.betMade;
        game.plannedBetEarly[0] = 80;
        SeatTurn turn = table::turnFor(0);
        opponents::checkOrCallHere(game, turn);
        EXPECT_EQ(game.action[0], c.action) << c.name;
        EXPECT_EQ(game.bet[0], c.bet) << c.name;
        EXPECT_EQ(game.lastComputerAction, c.lastAction) << c.name;
        EXPECT_EQ(game.toAct[0], 0) << c.name;
        EXPECT_EQ(game.plannedBetEarly[0], 0) << c.name;
    }
}

// A short stack's all-in can lift the level without recording a bet in the
// street; a seat below the level must then call, never check.
TEST(ComputerChoice, SeatThatOwesChipsCallsInsteadOfChecking)
{
    table::computerTable(3);
    street = 2;
    table::allIn(1, 35, 35);
    game.bet[0] = 20;
    game.betMadeInStreet = 0;
    SeatTurn turn = table::turnFor(0);
    opponents::checkOrCallHere(game, turn);
    EXPECT_EQ(game.action[0], kActionCall);
    EXPECT_EQ(game.bet[0], 35);
    EXPECT_EQ(game.lastComputerAction, kActionCall);
}

TEST(ComputerChoice, RaiseCapAsItBindsTheComputers)
{
    struct Case {
        int cap, own, others;
        bool reached;
    } cases[] = {
        {2, 2, 0, true}, {2, 1, 5, false}, {3, 2, 0, false}, {3, 3, 0, true},
        {4, 1, 3, true}, {4, 1, 2, false}, {4, 0, 4, true}, {999, 6, 6, false},
    };
    for (const Case& c : cases) {
        table::computerTable(4);
        game.raisesInStreet[0] = c.own;
        game.raisesInStreet[1] = c.others;
        EXPECT_EQ(opponents::raiseCapReached(game, c.cap, 0), c.reached)
            << "cap " << c.cap << " own " << c.own << " others " << c.others;
    }
}

// A monster opens through the open path; when the street's raises have
// reached the cap the "Rise " bet it would make is refused and it calls.
TEST(ComputerChoice, OpenPathCallsWhenTheRaiseCapIsReached)
{
    struct Case {
        int cap, own, others;
    } cases[] = {{2, 2, 1}, {3, 3, 1}, {4, 1, 3}};
    for (const Case& c : cases) {
        facingBetOnFlop();
        game.raiseCap = c.cap;
        game.betMadeInStreet = 1;
        game.raisesInStreet[0] = c.own;
        game.raisesInStreet[1] = c.others;
        table::rates(0, 1705);
        LoopFrame frame = frameAtCap(c.cap);
        SeatTurn turn = seatZeroAlone();
        seedRandomWith(9);
        opponents::choosePlayAction(game, frame, turn);
        EXPECT_EQ(game.action[0], kActionCall) << "cap " << c.cap;
        EXPECT_EQ(game.bet[0], 100) << "cap " << c.cap;
        EXPECT_EQ(game.raisesInStreet[0], c.own) << "cap " << c.cap;
    }
    // Below the cap the same seat bets through the bet routine.
    facingBetOnFlop();
    game.raiseCap = 2;
    game.betMadeInStreet = 1;
    game.raisesInStreet[0] = 1;
    table::rates(0, 1705);
    LoopFrame frame = frameAtCap(2);
    SeatTurn turn = seatZeroAlone();
    seedRandomWith(9);
    opponents::choosePlayAction(game, frame, turn);
    EXPECT_EQ(game.raisesInStreet[0], 2);
    EXPECT_GT(game.bet[0], 100);
    EXPECT_EQ(game.openerState[0], 1);
}

// A weak seat that would bluff with the cap reached never bets.
TEST(ComputerChoice, BluffPathNeverBetsPastTheRaiseCap)
{
    int calledHere = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        facingBetOnFlop();
        game.firstSeat = 1;  // seat 0 sits last: position 8
        game.raiseCap = 2;
        game.betMadeInStreet = 1;
        game.raisesInStreet[0] = 2;
        game.seatProfiles[0].bluff = 10;
        table::rates(0, 240);
        LoopFrame frame = frameAtCap(2);
        SeatTurn turn = seatZeroAlone();
        seedRandomWith(seed);
        opponents::chooseWeakAction(game, frame, turn);
        EXPECT_EQ(game.raisesInStreet[0], 2) << "seed " << seed;
        EXPECT_NE(game.action[0], kActionBet) << "seed " << seed;
        EXPECT_NE(game.action[0], kActionRaise) << "seed " << seed;
        if (game.action[0] == kActionCall && game.bet[0] == 100) ++calledHere;
    }
    EXPECT_GT(calledHere, 0);
}

}  // namespace

namespace {

// Raise path, pre-flop, a pair of aces facing a raise to 100 with a plan
// above its entry: it raises unless the cap stops it.
TEST(ComputerChoice, RaisePathHonoursTheRaiseCap)
{
    struct Case {
        int cap, own, others;
        bool raises;
    } cases[] = {
        {2, 2, 1, false}, {3, 3, 1, false}, {4, 1, 3, false}, {2, 0, 1, true}, {4, 1, 2, true}, {999, 1, 1, true},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            table::computerTable(4);
            game.raiseCap = c.cap;
            game.bet[1] = 100;
            game.action[1] = kActionRaise;
            game.bet[0] = 20;
            game.betMadeInStreet = 1;
            game.raisesInStreet[0] = c.own;
            game.raisesInStreet[1] = c.others;
            game.plannedBetEarly[0] = 300;
            game.plannedBetEarly[1] = 100;
            table::holds(0, {{0, 12}, {1, 12}});
            table::rates(0, 612);
            LoopFrame frame = frameAtCap(c.cap);
            SeatTurn turn = table::turnFor(0);
            turn.othersPlans = 100;
            turn.entryPlan = 20;
            turn.unit = 20;
            turn.p2 = 4;
            seedRandomWith(seed);
            opponents::choosePlayAction(game, frame, turn);
            const bool raised = game.raisesInStreet[0] > c.own;
            EXPECT_EQ(raised, c.raises) << "cap " << c.cap << " own " << c.own << " seed " << seed;
            if (raised) EXPECT_GT(game.bet[0], 100);
            else EXPECT_LE(game.bet[0], 100);
        }
    }
}

}  // namespace
