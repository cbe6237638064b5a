// Everything on the table that shows money: the seats' chips behind, the
// pot, the amount to call, the call or check button, the end-of-hand button
// and winnings, the transfer notices, the player-count column and the
// structure marker. It also puts a seat left without a big blind behind
// all-in, which is a rule of play, not only drawing.
#include <cstdio>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "engine/table/reopen_action.h"
#include "engine/image_table.h"
#include "presentation/pen.h"
#include "presentation/table_layout.h"
#include "presentation/table_rules.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "tournament/table_zero.h"

namespace {

// Left edge of a big-digit amount in the left-hand plates.
int bigAmountX(int amount)
{
    if (amount > 99999) return 48;
    if (amount > 9999) return 51;
    if (amount > 999) return 54;
    if (amount > 99) return 58;
    return 61;
}

// Indent of the chips behind within the money box, by digits.
int moneyIndent(int amount)
{
    constexpr int kIndent[7] = {29, 29, 24, 20, 16, 12, 7};
    const int digits = digitCount(amount);
    return kIndent[digits >= 6 ? 6 : digits];
}

void drawPlayerCountColumn(Game& g, int seat)
{
    if (g.playersInHand > 2) g.drawImage(picture::kPlayerCount, 733, 270 - 10 * g.playersInHand, 0);
    if (seat < 9 && 10 - seat < g.playersInHand) {
        const int y = 35 * seat + (screenWidth() > 899 ? 90 : 20);
        g.drawImage(picture::kStructureBox, 747, y, 0);
        g.drawNumber(10 - seat, picture::kSmallDigits, 767, y + 9, 7);
    }
}

// Whether the seat's chips behind are shown; a seat whose chips are not
// shown is a short stack.
bool behindShown(const Game& g, int seat, int behind)
{
    return behind > g.bigBlind || (behind == g.bigBlind && g.playersInHand > 2) || (seat == 9 && behind != 0);
}

// Putting the rest of a short stack in above the level is a raise. It is
// made only where the seat could raise: not on top of its own Limit or Pot
// Limit bet (its sizing kept the rest back because the bet would have broken
// the fixed size or the maximum), and not past the raise cap.
bool shortStackMayRaise(const Game& g, int seat, int level)
{
    const bool ownBetMadeTheLevel = g.bet[seat] == level && g.action[seat] >= kActionBet;
    if (ownBetMadeTheLevel) return g.structure == kNoLimit;
    return !opponents::raiseCapReached(g, g.raiseCap, seat);
}

// A short stack goes all-in: a seat with nothing behind always (it cannot
// act any more), a seat that still holds chips only while nobody has gone
// all-in in this hand, and only once it has acted: a seat still to act
// makes its own decision first. A push that lifts the level makes every
// other seat still in the betting answer it.
void applyShortStackAllIn(Game& g, int seat, int behind)
{
    if (g.handOver || hasAllInRecord(g, seat)) return;
    if (behind > 0 && (g.allInCount != 0 || g.toAct[seat])) return;
    const int level = g.betLevel(0);
    const bool raises = g.stack[seat] > level;
    if (raises && !shortStackMayRaise(g, seat, level)) return;
    const bool newRaise = raises && !(g.bet[seat] == level && g.action[seat] >= kActionBet);
    g.bet[seat] = g.stack[seat];
    g.markAllIn(seat);
    g.allInCount += 1;
    if (newRaise) {
        ++g.raisesInStreet[seat];
        reopenAction(g, seat);
    }
}

void drawTransferNotices(Game& g)
{
    for (int i = 0; i < 9; ++i) {
        if (g.seatEmpty[i] || g.transferMark[i] == 0) continue;
        const int k = tournamentSeatOf(i);
        const std::string name = k >= 0 ? g.tournamentNameText[k] : "";
        const int x = transferNoticeX(i);
        const int y = transferNoticeY(i);
        g.drawImage(picture::kTransferNotice, x - 4, y - 16, 0);
        g.drawText(x, y - 12, ("                    Player " + name).c_str(), 1, -5, 1);
        g.drawText(x, y - 3,
                   g.transferMark[i] == 2 ? "      is transfering to other table"
                                          : "      is transfering from other table",
                   1, -5, 1);
    }
}

// A double frame with cut corners around the label of the betting structure.
void drawStructureFrame(const Game& g)
{
    const int b = layoutOffsetX != 0 ? 600 : 604;
    const int left = 2 * layoutOffsetX + b + 35, right = 2 * layoutOffsetX + b + 115;
    const int top = layoutOffsetY + 38 * (g.structure - kLimit) + 199;
    const int bottom = layoutOffsetY + 38 * (g.structure - kLimit) + 221;
    penColour(12);
    for (int inset = 0; inset < 2; ++inset) {
        const int l = left + inset, r = right - inset, t = top + inset, bt = bottom - inset;
        const int cut = 3;
        penLine(l + cut, t, r - cut, t);
        penLine(r - cut, t, r, t + cut);
        penLine(r, t + cut, r, bt - cut);
        penLine(r, bt - cut, r - cut, bt);
        penLine(r - cut, bt, l + cut, bt);
        penLine(l + cut, bt, l, bt - cut);
        penLine(l, bt - cut, l, t + cut);
        penLine(l, t + cut, l + cut, t);
    }
}

}  // namespace

void Game::windowDrawTableMoney(int)
{
    int betsNow = 0, betsShown = 0;
    for (int i = 0; i < 10; ++i) {
        if (seatEmpty[i]) continue;
        betsNow += bet[i];
        betsShown += handState == kHandOver ? lastBet[i] : bet[i];
    }

    for (int i = 0; i < 10; ++i) {
        if (!tournamentMode) drawPlayerCountColumn(*this, i);
        if (seatEmpty[i]) continue;
        const int x = (gameKind == 2 ? 20 : 10) + seatColumnX(i);
        const int y = inTopRow(i) ? 0 : (screenWidth() > 999 ? 508 : 498);
        drawImage(picture::kMoneyBox, x + 110, y, 0);
        const int behind = stack[i] - bet[i];
        if (behindShown(*this, i, behind))
            drawNumber(behind, picture::kSmallDigits, x + 110 + moneyIndent(behind), y + 9, 7);
        else applyShortStackAllIn(*this, i, behind);
    }

    if ((betsNow > 0 || handState == kHandOver) && betsShown > pot) pot = betsShown;

    if (!knp15UpperShown) {
        drawImage(picture::kLeftPlate, 0, 178, 0);
        drawImage(picture::kPotCaption, 56, 200, 0);
    }
    drawNumber(pot, picture::kBigDigits, bigAmountX(pot), 220, 10);

    const int level = betLevel(0);
    // Once the hand is over nothing is owed, though the last bets still
    // make a level above the human's cleared bet.
    if (bet[9] < level && !outOfBetting[9] && handState != kHandOver) {
        drawImage(picture::kLeftPlate, 0, 264, 0);
        drawImage(picture::kToCallCaption, 52, 285, 0);
        drawNumber(level - bet[9], picture::kBigDigits, bigAmountX(level - bet[9]), 308, 10);
    } else {
        eraseRect(263, 344, 0, 149);
    }

    const bool humanMayAct =
        handState != 2 && handState != kHandOver && handState != kRaisePanelPreflop && handState != kRaisePanelLater;
    if (humanMayAct && !outOfBetting[9]) {
        drawImage(bet[9] < level ? picture::kCallButton : picture::kCheckButton, 250, 200, 0);
        if (countBetsMode) {
            if (structure == kLimit) {
                drawText(235, 185, "Small Blind             Big Blind        ", 7, -5, 2);
                std::snprintf(textBuf, sizeof textBuf, "%d", bigBlind);
                drawText(306, 185, textBuf, 7, -5, 2);
                std::snprintf(textBuf, sizeof textBuf, "%d", 2 * bigBlind);
                drawText(400, 185, textBuf, 7, -5, 2);
            } else {
                drawText(235, 185, " ", 7, -5, 2);
            }
        }
        pause(1, kOrdinaryPause);
    }

    if (handState == kHandOver) {
        if (optionsSection != 1 && centreImageShown != picture::kEndOfHandButton)
            drawImage(picture::kEndOfHandButton, 151, 176, 0);
        drawWinnings();
        if (tournamentMode) drawTransferNotices(*this);
    }

    if ((handState == kRaisePanelPreflop || handState == kRaisePanelLater) && structure != kLimit && !betSliderShown())
        drawImage(picture::kBetPanel, 151, 176, 0);

    drawImage(picture::kStructureMarker, layoutOffsetX != 0 ? 634 : 623, 178, 0);
    if (!tournamentMode) drawStructureFrame(*this);
}
