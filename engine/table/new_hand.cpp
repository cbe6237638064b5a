// The new hand: every per-hand member cleared, busted computer players gone,
// and the blinds posted from the small-blind seat.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_search.h"
#include "engine/table/window_controls.h"

void Game::resetHand()
{
    // The name as shown: first letter upper case, the rest lower case.
    for (std::size_t i = 0; i < sizeof playerName && playerName[i]; ++i) {
        const auto c = static_cast<unsigned char>(playerName[i]);
        playerName[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    skipDelays = 0;

    for (Card& c : humanHand) c = noCard();
    for (auto& row : seatHand)
        for (Card& c : row) c = noCard();
    for (Card& c : workBlock) c = noCard();

    // At a single table a computer player who cannot pay the big blind
    // leaves; in a tournament he is out only when he has no chips at all,
    // and plays what he has.
    const int stayingStack = tournamentMode == 1 ? 1 : bigBlind;
    playersInHand = 10;
    for (int s = 0; s < 9; ++s) {
        if (seatEmpty[s]) {
            --playersInHand;
        } else if (stack[s] < stayingStack) {
            seatEmpty[s] = 1;
            --playersInHand;
        }
    }

    std::memset(potEligible, 0, sizeof potEligible);
    std::memset(potWinnings, 0, sizeof potWinnings);
    std::memset(potLevel, 0, sizeof potLevel);
    std::memset(potParts, 0, sizeof potParts);

    for (int s = 0; s < 10; ++s) {
        openerState[s] = 0;
        handTiebreak[s] = 0;
        handRanks[s] = 0;
        raisesInStreet[s] = 0;
        pairQuality[s] = 0;
        for (int& v : handValues[s]) v = 0;
        raisesAtLastBet[s] = 0;
        allInRecord[s] = {0, 0};
        lastBet[s] = 0;
        seatEnteredPot[s] = 0;
        plannedBetEarly[s] = 0;
        plannedBetLate[s] = 0;
        raisesFaced[s] = 0;
        bet[s] = 0;
        std::snprintf(seatAmountText[s], sizeof seatAmountText[s], "_");
        if (seatEmpty[s]) {
            toAct[s] = 0;
            outOfBetting[s] = 1;
            action[s] = kActionFold;
        } else {
            toAct[s] = 1;
            outOfBetting[s] = 0;
            action[s] = kActionNone;
        }
        handBasic.value[s] = 0;
        handStrait.value[s] = 0;
        handFlash.value[s] = 0;
        seatResult[s] = -1;
    }

    potChips = 0;
    enteredPot = 0;
    flowMode = 0;
    lastRaiseAmount = 0;
    for (int& asked : humanAskedInStreet) asked = 0;
    allInHappened = 0;
    allInPushInStreet = 0;
    humanActionCount = 0;
    computersInStreet = 0;
    handState = kPreflopOpen;
    raisePanelAmount = 0;
    handOver = 0;
    street = 0;
    allInCount = 0;

    window_controls::enableLobbyMenuItem(0);
}

void Game::postBlinds()
{
    // One lap per blind at most, so a table with every seat empty still ends.
    int posted = 0;
    for (int k = 0; posted < 2 && k < 20; ++k) {
        const int seat = wrapSeat(firstSeat + k);
        if (seatEmpty[seat]) continue;
        if (playersInHand > 2 || posted == 0) {
            // A blind goes in as far as the seat's chips go (a short
            // tournament stack); the money display then puts him all-in.
            if (posted > 0 || playersInHand == 2) {
                bet[seat] = std::min(bigBlind, std::max(stack[seat], 0));
                ++raisesInStreet[seat];
            } else {
                bet[seat] = std::min(bigBlind / 2, std::max(stack[seat], 0));
                raisesAtLastBet[seat] = 1;
            }
        }
        action[seat] = posted == 0 ? kActionBet : kActionRaise;
        // Heads-up a blind at seat 7 keeps its turn.
        if (!(playersInHand == 2 && seat == 7)) toAct[seat] = 0;
        ++posted;
        if (playersInHand == 2) break;
    }
}
