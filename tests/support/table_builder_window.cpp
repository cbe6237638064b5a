// The table builder's starting points and verbs that need the window: the
// drawing's tables and the large layout.
#include <cstdio>
#include <cstring>

#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/test_hooks.h"
#include "presentation/raise_panel.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "support/fresh_game.h"
#include "support/table_builder.h"

namespace table {

namespace {

// The globals the table drawing reads, at a quiet start: the table screen in
// the base layout, speed 24, sound off, nothing shown in the centre.
void drawingGlobals()
{
    street = 0;
    gameKind = 1;
    gameSpeed = 24;
    soundOn = 0;
    soundResult = 0;
    skipDelays = 0;
    spriteFrame = 1;
    tableUpdateState = 0;
    tableScreenIdle = 0;
    potChips = 0;
    tournamentMode = 0;
    centreImageShown = 999;
    betPanelRepaintState = 77;
    betControlsLocked = 0;
    layoutOffsetX = 0;
    layoutOffsetY = 0;
    layoutOffsetLow = 0;
    seatSpacing = 185;
    lastFormWidth = lastFormHeight = 0;
    layoutFormWidth = layoutFormHeight = 0;
    screenMode = 0;
    startScreenShown = 0;
    knp15UpperShown = 0;
    lastChipPot = 0;
    suppressReopen = 0;
    std::strcpy(playerName, "Guest");
    std::strcpy(playerNameLong, "Guest");

    // The window is given its size before the log is cleared, so a test's log starts with its own
    // drawing.
    setHeadlessWindowSize(800, 592);
    platform::hooks().injectScreenSize(1280, 1024);
    platform::hooks().clearLog();
}

}  // namespace

void drawingTable()
{
    // The game object is renewed before the globals and rules are set, so the values below are the
    // ones that stand.
    freshGame();
    drawingGlobals();
    // Stays on after the test, until reset(), setUp() or midHand() turns it off.
    countPlayersOnSeating(true);

    game.structure = kNoLimit;
    game.bigBlind = 40;
    game.raiseCap = 999;
    game.countBetsMode = 1;
    game.handState = kPreflopOpen;
    game.firstSeat = 0;
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 1;
        game.outOfBetting[s] = 1;
        game.action[s] = kActionNone;
        game.transferMark[s] = 0;
        std::strcpy(game.seatAmountText[s], "_");
    }
    for (Card& c : game.board) c = noCard();
    for (Card& c : game.humanHoleCards) c = noCard();
}

void midHand(unsigned seed)
{
    // Stacks and cards all come from this generator in a fixed order. Adding or moving a random()
    // call below changes the table that every seed gives.
    seedRandomWith(seed);
    drawingGlobals();
    // The counts are set directly to ten below, and a later seat() then leaves them alone.
    countPlayersOnSeating(false);
    gameStarted = 1;
    Game& g = game;

    for (int k = 0; k < 12; ++k) std::snprintf(g.characterNames[k], sizeof g.characterNames[k], "%s", characterTable[k].name);
    for (int s = 0; s < 9; ++s) {
        const ProfileEntry& p = defaultLineupTable[s];
        g.seatProfiles[s].assign(p.bluff, p.aggression, p.looseness, p.name);
    }

    g.tableSize = g.playersInHand = 10;
    g.structure = kNoLimit;
    g.countBetsMode = 1;
    g.raiseCap = 999;
    g.bigBlind = 40;
    g.initialStake = 4000;
    g.firstSeat = 3;
    g.handState = kStreetOpen;
    street = 1;

    // Distinct card codes from the seeded generator.
    bool used[52] = {};
    // Draws again while the code is already taken, so hole cards and board never share a card.
    auto nextCard = [&used] {
        int code;
        do code = random(52);
        while (used[code]);
        used[code] = true;
        return cardFromCode(code);
    };
    for (int s = 0; s < 10; ++s) {
        g.seatEmpty[s] = 0;
        g.outOfBetting[s] = 0;
        // Gives 1500 to 6400 in steps of 100, enough to cover the highest bet of the hand, 760.
        g.stack[s] = 1500 + 100 * random(50);
        g.action[s] = kActionNone;
        g.toAct[s] = 1;
        std::strcpy(g.seatAmountText[s], "_");
    }
    for (int s = 0; s < 9; ++s)
        for (int k = 0; k < 2; ++k) g.holeCards[s][k] = nextCard();
    for (int k = 0; k < 2; ++k) g.humanHoleCards[k] = nextCard();
    for (int k = 2; k < 4; ++k) g.humanHoleCards[k] = noCard();
    // The whole board is filled although the street is the flop; street says how far the hand has
    // got.
    for (Card& c : g.board) c = nextCard();

    // Pre-flop everybody put in 120; on the flop seat 5 bet, seat 7 raised.
    const int preflop = 120;
    for (int s = 0; s < 10; ++s) {
        g.bet[s] = preflop;
        g.lastBet[s] = preflop;
    }
    g.streetStartLevel = preflop;
    folds(1);
    folds(6);
    // Comes after the loop that gave every seat 120: these two folded having put in less, 40 and
    // nothing.
    g.bet[1] = g.lastBet[1] = 40;
    g.bet[6] = g.lastBet[6] = 0;

    // amount is the seat's total for the hand, while the label text shows only this street's part:
    // seat 5 with 320 in all reads "200". raisesBefore is stored as the raise count at the seat's
    // last bet.
    auto acts = [&](int s, int amount, int code, int raisesBefore) {
        g.bet[s] = g.lastBet[s] = amount;
        g.action[s] = code;
        g.toAct[s] = 0;
        g.raisesAtLastBet[s] = raisesBefore;
        if (code >= kActionBet) std::snprintf(g.seatAmountText[s], sizeof g.seatAmountText[s], "%d", amount - preflop);
    };
    acts(2, preflop, kActionCheck, 0);
    acts(3, preflop, kActionCheck, 0);
    acts(4, preflop, kActionCheck, 0);
    acts(5, preflop + 200, kActionBet, 1);
    g.raisesInStreet[5] = 1;
    acts(7, preflop + 640, kActionRaise, 2);
    g.raisesInStreet[7] = 1;
    acts(8, preflop + 640, kActionCall, 2);

    // Seat 0 pushed its whole stack.
    g.stack[0] = 900;
    acts(0, 900, kActionFold, 2);
    g.outOfBetting[0] = 1;
    g.allInRecord[0] = {2, 0};
    g.allInCount = 1;
    g.allInHappened = 1;
    g.seatEnteredPot[0] = 1;

    g.lastRaiseAmount = 640;
    g.betMadeInStreet = 1;
    g.lastActorSeat = 7;
    g.toAct[9] = 1;
    // Must follow the last change to a bet. The bets here add up to 3260, while potChips holds
    // only the 1200 of ten pre-flop shares.
    g.pot = totalBets();
    potChips = preflop * 10;
}

void flopRaisePanel(int structure, int stack3, int stack6, int stack9)
{
    // seat() resets the action and the all-in record, so the checks for seats 3 and 6 are set
    // after it; the human keeps -1 as not having acted.
    seat(3, stack3, 140);
    seat(6, stack6, 140);
    seat(9, stack9, 140);
    game.bigBlind = 40;
    game.structure = structure;
    game.raiseCap = 999;
    // Three times 140. The street starts at the same 140, so nobody has anything to call.
    game.pot = 420;
    game.streetStartLevel = 140;
    game.playersInHand = 3;
    game.action[3] = game.action[6] = kActionCheck;
    street = 1;
    game.handState = kRaisePanelLater;
    skipDelays = 1;
    pendingRaise = 0;
    suppressReopen = 0;
    tableUpdateState = 0;
    betControlsLocked = kBetControlsLocked;
}

// Call it after the starting point: drawingTable() and midHand() put the offsets back to 0 and the
// window to 800 x 592.
void largeLayout()
{
    layoutOffsetX = 100;
    layoutOffsetY = 70;
    layoutOffsetLow = 145;
    seatSpacing = 185;
    setHeadlessWindowSize(1000, 750);
}

}  // namespace table
