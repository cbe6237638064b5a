// The deal: every hole card and all five board cards at once, the blinds a
// second time, the board rated alone, then the table drawn and the first pass
// of the computer seats.
#include <algorithm>
#include <cstdio>

#include "engine/cards/deal_blinds.h"
#include "engine/game.h"
#include "engine/globals.h"
#include "engine/rating/board_codes.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/human_all_in.h"
#include "engine/table/seat_search.h"
#include "engine/table/window_controls.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

namespace {

bool holds(const Card* row, int n, int code)
{
    for (int i = 0; i < n; ++i)
        if (cardCode(row[i]) == code) return true;
    return false;
}

}  // namespace

void postBlindsAgain(Game& g)
{
    // Three laps at most, so a table with every seat empty still ends.
    int n = 0;
    for (int k = 0; k < 30; ++k) {
        const int seat = wrapSeat(g.firstSeat + k);
        const bool occupied = !g.seatEmpty[seat];
        if (occupied && ((n == 2 && g.playersInHand > 2) || (n == 1 && g.playersInHand < 3))) {
            g.loopSeat = seat;
            ++n;
        }
        if (occupied && n < 2) {
            if (g.playersInHand > 2 || n == 0) {
                const int blind = n == 0 && g.playersInHand != 2 ? g.bigBlind / 2 : g.bigBlind;
                const int amount = std::min(blind, std::max(g.stack[seat], 0));
                g.bet[seat] = amount;
                g.plannedBetEarly[seat] = amount;
            }
            if (n == 0)
                std::snprintf(g.seatAmountText[seat], sizeof g.seatAmountText[seat], "%d",
                              g.playersInHand == 2 ? g.bigBlind : g.bigBlind / 2);
            g.action[seat] = n == 0 ? kActionBet : kActionRaise;
            if (n == 1 || g.playersInHand > 2) g.toAct[seat] = 1;
            ++n;
        }
        if ((g.playersInHand < 3 && n == 2) || n >= 3) break;
    }
}

void Game::dealHand()
{
    if (gameSpeed < 1) return;

    eraseRect(0, 581, 0, 796);
    tableScreenIdle = 0;
    betMadeInStreet = 0;
    pot = 0;
    streetStartLevel = 0;

    // Computer hole cards, avoiding every card of a lower seat's row (also
    // what an empty seat's row still holds) and the seat's own.
    averageStack = stack[9];
    int players = 1;
    for (int s = 0; s < 9; ++s) {
        lastBet[s] = 0;
        if (seatEmpty[s]) continue;
        averageStack += stack[s];
        ++players;
        bet[s] = 0;
        for (int k = 0; k < 4; ++k) {
            int code;
            bool taken;
            do {
                code = random(52);
                taken = holds(seatHand[s], k, code);
                for (int t = 0; t < s && !taken; ++t) taken = holds(seatHand[t], 5, code);
            } while (taken);
            seatHand[s][k] = cardFromCode(code);
        }
    }
    averageStack /= players;

    postBlindsAgain(*this);

    sortSeatCardsByRank(0, 9, seatHand, 1, 0);

    if (stack[2] == stack[3] && stack[3] == stack[4] && stack[4] == stack[5])
        betting::playSound(Sound::FirstHand);

    for (int k = 0; k < 4; ++k) {
        int code;
        bool taken;
        do {
            code = random(52);
            taken = holds(humanHand, k, code);
            for (int t = 0; t < 9 && !taken; ++t) taken = holds(seatHand[t], 4, code);
        } while (taken);
        humanHand[k] = cardFromCode(code);
    }
    sortHumanHoleCardsByRank();

    for (int s = 0; s < 9; ++s)
        for (int k = 0; k < 4; ++k) {
            holeCards[s][k] = seatHand[s][k];
            bestFive[s][k] = holeCards[s][k];
        }
    for (int k = 0; k < 4; ++k) humanHoleCards[k] = humanHand[k];

    for (int k = 0; k < 5; ++k) {
        int code;
        bool taken;
        do {
            code = random(52);
            taken = holds(humanHand, 4, code) || holds(board, k, code);
            for (int t = 0; t < 9 && !taken; ++t) taken = holds(seatHand[t], 4, code);
        } while (taken);
        board[k] = cardFromCode(code);
    }

    buildCombinations();

    // The board alone: flop, flop and turn, all five. The sorts work on one
    // copy, which ends sorted by rank. spriteFrame carries the count for
    // whoever reads it meanwhile; the analyser takes it as its argument.
    for (int k = 0; k < 5; ++k) boardWork[k] = board[k];
    for (int k = 0; k < 3; ++k) {
        spriteFrame = k + 2;
        sortSeatCardsByRank(0, 9, &boardWork, 0, 60 + k);
        comboBasic[60 + k].analysePairs(boardWork, 0, k + 3);
        boardValue[k] = comboBasic[60 + k].value[0];
    }
    spriteFrame = 1;
    boardStraightCode = ::boardStraightCode(boardWork);
    boardSuitCode = ::boardSuitCode(board);

    // The human's hole cards in the three single analysers, slot 9.
    sortHumanHoleCardsByRank();
    const int holeCount = gameKind == 1 ? 2 : 4;
    handBasic.analysePairs(humanHand, 9, holeCount);
    handFlash.analyseFlush(humanHand, 9, holeCount);
    handStrait.analyseStraight(humanHand, 9, holeCount);

    betPanelRepaintState = 77;
    lastComputerAction = kDealBeingDrawn;  // the table drawing deals the cards while this holds
    for (int s = 0; s < 9; ++s) transferMark[s] = 0;
    if (tableUpdateState >= 2) drawTable();
    else repaint();
    lastComputerAction = kActionFold;

    // A blind that took the human's last chip puts him all-in at once.
    int dealtAllIn = 0;
    if (bet[9] >= stack[9]) {
        putHumanAllIn(*this);
        dealtAllIn = 1;
    }
    if (outOfBetting[9]) playOutHand(dealtAllIn);

    computerBettingLoop(handState);
    if (outOfBetting[9]) {
        loopSeat = lastActor();
        computerBettingLoop(3);
        loopSeat = lastActor();
    }

    betControlsLocked = 0;
    drawImage(picture::kBetPanel, 151, 176, 0);

    bool computersOut = true;
    for (int s = 0; s < 9; ++s)
        if (!outOfBetting[s]) computersOut = false;
    if (computersOut && (toAct[9] == 0 || betLevel(0) - bet[9] < 1)) {
        endBetting();
        endStreet();
    }

    betPanelRepaintState = 77;
    window_controls::placeTacticSlider(layoutOffsetX + 450, layoutOffsetY + 183);
    drawText(450, 168, "Tactic", 7, -5, 2);
    drawText(450, 195, "Tide        Agressive", 7, -5, 2);
    if (!tournamentMode) drawBlindSelector(13);
}
