#pragma once

// A ten-seat No Limit table in the middle of a hand, built from a seed: the
// flop is out, two seats have folded, one is all-in, others have bet and
// raised, and the human is to act with the bet panel open. The screenshot
// tool and the repaint benchmark draw it.

#include <cstdio>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "presentation/window_state.h"

namespace midhand {

// Fresh globals for drawing a table: the table screen, speed 24, sound off.
inline void resetDrawingGlobals()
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
    tournamentMode = 0;
    centreImageShown = 999;
    betPanelRepaintState = 77;
    betControlsLocked = 0;
    screenMode = 0;
    startScreenShown = 0;
    knp15UpperShown = 0;
    lastChipPot = 0;
    suppressReopen = 0;
    gameStarted = 1;
}

// Distinct card codes from the seeded generator.
class CardPicker {
public:
    int next()
    {
        int code;
        do code = random(52);
        while (used_[code]);
        used_[code] = true;
        return code;
    }

private:
    bool used_[52] = {};
};

inline void build(unsigned seed)
{
    seedRandomWith(seed);
    resetDrawingGlobals();
    Game& g = game;
    std::strcpy(playerName, "Guest");
    std::strcpy(playerNameLong, "Guest");

    for (int k = 0; k < 12; ++k) std::snprintf(g.characterNames[k], sizeof g.characterNames[k], "%s", characterTable[k].name);
    for (int s = 0; s < 9; ++s) {
        const ProfileEntry& p = defaultLineupTable[s];
        g.seatProfiles[s].assign(p.bluff, p.aggression, p.looseness, p.name);
    }

    g.tableSize = g.playersInHand = 10;
    g.structure = 3;
    g.countBetsMode = 1;
    g.raiseCap = 999;
    g.bigBlind = 40;
    g.initialStake = 4000;
    g.firstSeat = 3;
    g.handState = 3;
    street = 1;

    CardPicker cards;
    for (int s = 0; s < 10; ++s) {
        g.seatEmpty[s] = 0;
        g.outOfBetting[s] = 0;
        g.stack[s] = 1500 + 100 * random(50);
        g.action[s] = -1;
        g.toAct[s] = 1;
        std::strcpy(g.seatAmountText[s], "_");
    }
    for (int s = 0; s < 9; ++s)
        for (int k = 0; k < 2; ++k) g.holeCards[s][k] = cardFromCode(cards.next());
    for (int k = 0; k < 2; ++k) g.humanHoleCards[k] = cardFromCode(cards.next());
    for (int k = 2; k < 4; ++k) g.humanHoleCards[k] = noCard();
    for (Card& c : g.board) c = cardFromCode(cards.next());

    // Pre-flop everybody put in 120; on the flop seat 5 bet, seat 7 raised.
    const int preflop = 120;
    for (int s = 0; s < 10; ++s) {
        g.bet[s] = preflop;
        g.lastBet[s] = preflop;
    }
    g.streetStartLevel = preflop;
    auto folds = [&](int s) {
        g.outOfBetting[s] = 1;
        g.action[s] = 0;
        g.toAct[s] = 0;
    };
    folds(1);
    folds(6);
    g.bet[1] = g.lastBet[1] = 40;
    g.bet[6] = g.lastBet[6] = 0;

    auto acts = [&](int s, int amount, int code, int raisesBefore) {
        g.bet[s] = g.lastBet[s] = amount;
        g.action[s] = code;
        g.toAct[s] = 0;
        g.raisesAtLastBet[s] = raisesBefore;
        if (code >= 10) std::snprintf(g.seatAmountText[s], sizeof g.seatAmountText[s], "%d", amount - preflop);
    };
    acts(2, preflop, 1, 0);
    acts(3, preflop, 1, 0);
    acts(4, preflop, 1, 0);
    acts(5, preflop + 200, 10, 1);
    g.raisesInStreet[5] = 1;
    acts(7, preflop + 640, 20, 2);
    g.raisesInStreet[7] = 1;
    acts(8, preflop + 640, 5, 2);

    // Seat 0 pushed its whole stack.
    g.stack[0] = 900;
    acts(0, 900, 0, 2);
    g.outOfBetting[0] = 1;
    g.allInRecord[0] = {2, 0};
    g.allInCount = 1;
    g.allInHappened = 1;
    g.seatEnteredPot[0] = 1;

    g.lastRaiseAmount = 640;
    g.betMadeInStreet = 1;
    g.lastActorSeat = 7;
    g.toAct[9] = 1;
    int pot = 0;
    for (int s = 0; s < 10; ++s) pot += g.bet[s];
    g.pot = pot;
    potChips = preflop * 10;
}

}  // namespace midhand
