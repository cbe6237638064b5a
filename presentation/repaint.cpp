// Redrawing the whole window from the game state: the relayout for a new
// window size, the full clear, the table with its deal animation, and the
// paint and resize handlers' work.
#include "presentation/repaint.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/chip_piles.h"
#include "presentation/human_bet_label.h"
#include "engine/image_table.h"
#include "presentation/pause_and_sound.h"
#include "presentation/sounds.h"
#include "presentation/table_layout.h"
#include "presentation/table_rules.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

namespace {

// Redraws the window from the state of the game. resizeWindow records a new size, and
// relayoutIfResized, run early in windowRepaint, compares it with the size the layout was made for
// and applies new offsets before the table is drawn with them. windowDrawTable draws in a fixed
// order that doubles as the deal animation, with drawActionLabel choosing the label of a seat.
// Drawing is not pure reading: flowMode and optionsSection are changed around calls, and a bet can
// be turned into a call.
bool texas() { return gameKind != 2; }
int holeCardCount() { return texas() ? 2 : 4; }

// New offsets when the recorded window size differs from the one the layout
// was made for.
void relayoutIfResized()
{
    const int width = windowWidth(), height = windowHeight();
    if (lastFormWidth == 0 || screenWidth() <= 1010) return;
    // A new height alone moves the bands too.
    const bool sameWidth = lastFormWidth == layoutFormWidth && (width == lastFormWidth || width == layoutFormWidth);
    const bool sameHeight =
        lastFormHeight == layoutFormHeight && (height == lastFormHeight || height == layoutFormHeight);
    if (sameWidth && sameHeight) return;

    applyLayout(layoutForWindow(width, lastFormWidth, lastFormHeight));
    // The panels move by half the growth, 100 pixels for a width going from 1000 to 1200. This
    // needs the old layout size, so it comes before layoutFormWidth and layoutFormHeight are
    // overwritten.
    moveOverlayPanels((lastFormWidth - layoutFormWidth) / 2, (lastFormHeight - layoutFormHeight) / 2);
    if (screenWidth() > width + 50 || screenHeight() > windowHeight() + 50)
        moveWindowTo((screenWidth() - width) / 2, (screenHeight() - windowHeight() - 30) / 2);
    if (width != lastFormWidth && width != layoutFormWidth) lastFormWidth = width;
    if (height != lastFormHeight && height != layoutFormHeight) lastFormHeight = height;
    layoutFormWidth = lastFormWidth;
    layoutFormHeight = lastFormHeight;
}

// The one seat still in the betting when all others are out; seat 0 never
// counts as lone.
int loneSeat(const Game& g)
{
    int in = 0, seat = -1;
    for (int s = 0; s < 10; ++s)
        if (!g.outOfBetting[s]) {
            ++in;
            seat = s;
        }
    return in == 1 && seat != 0 ? seat : -1;
}

// First occupied seat after the small blind: the big blind pre-flop.
int bigBlindSeat(const Game& g)
{
    // The search starts one past firstSeat and comes to firstSeat itself last: from 8 the order is
    // 9, 0, 1 and on to 8.
    for (int n = 1; n <= 10; ++n) {
        const int s = (g.firstSeat + n) % 10;
        if (!g.seatEmpty[s]) return s;
    }
    return -1;
}

int betDigitsX(int amount)
{
    const int d = digitCount(amount);
    return d >= 6 ? 48 : d == 5 ? 52 : d == 4 ? 55 : 57;
}

int raiseDigitsX(int amount)
{
    const int d = digitCount(amount);
    return d >= 6 ? 48 : d == 5 ? 51 : d == 4 ? 53 : 55;
}

// True for a fold, an all-in or a preflop bet that is just a blind; with a big blind of 20 that is
// 20, or 10 when he sits at firstSeat. Otherwise windowDrawTable draws no action label for him.
bool humanLabelDrawnHere(const Game& g)
{
    if (g.action[9] == kActionFold || hasAllInRecord(g, 9)) return true;
    if (street != 0) return false;
    return g.bet[9] == g.bigBlind || (g.bet[9] == g.bigBlind / 2 && g.firstSeat % 10 == 9);
}

void drawActionLabel(Game& g, int seat)
{
    const int c = seatColumnX(seat);
    const int y = inTopRow(seat) ? 130 : 394;
    const int bb = g.bigBlind;
    const bool entered = g.seatEnteredPot[seat] != 0;
    // A seat that has entered the pot is all-in once its last bet reaches the stack, one that has
    // not only when the bet exceeds it.
    const bool allInByBet = !g.handOver && (entered ? g.lastBet[seat] >= g.stack[seat] : g.lastBet[seat] > g.stack[seat]);
    CutBackLabel cutBack;
    const bool humanCutBack = seat == 9 && humanAllInCutBack(g, cutBack);
    if (!humanCutBack && (allInByBet || hasAllInRecord(g, seat))) {
        g.drawNumber(6, picture::kActionLabels, c + 24, y, 0);
        return;
    }
    const int amount = humanCutBack ? cutBack.amount
                       : seat == 9  ? humanLabelAmount(g)
                                    : amountTextValue(g.seatAmountText[seat]);
    const int labelX = amount >= 100000 ? c + 11 : c + 16;
    switch (humanCutBack ? cutBack.action : g.action[seat]) {
    case kActionFold: g.drawNumber(4, picture::kActionLabels, c + 26, y, 0); break;
    case kActionCheck: g.drawNumber(3, picture::kActionLabels, c + 24, y, 0); break;
    case kActionCall: g.drawNumber(2, picture::kActionLabels, c + 24, y, 0); break;
    case kActionBet:
        // The small blind is held as a bet, so it is told apart by street, seat and size: with a
        // big blind of 20, a bet of 10 by firstSeat gets label 5 and no digits.
        if (street == 0 && seat == g.firstSeat % 10 && g.bet[seat] == bb / 2) {
            g.drawNumber(5, picture::kActionLabels, c + 26, y, 0);
        } else {
            g.labelSeat = seat;
            if (amount > 0) g.drawNumber(0, picture::kActionLabels, labelX, y, 0);
            g.drawNumber(amount, picture::kBetDigits, c + betDigitsX(amount), y, 7);
        }
        break;
    case kActionRaise: {
        g.labelSeat = seat;
        // A preflop raise standing at exactly one big blind is the blind itself when it belongs to
        // bigBlindSeat. With three or more players that seat gets label 5 without digits; with two
        // it keeps the raise label and the amount.
        const bool blindBet = street == 0 && g.bet[seat] == bb;
        if (blindBet && g.playersInHand > 2 && seat == bigBlindSeat(g))
            g.drawNumber(5, picture::kActionLabels, c + 26, y, 0);
        else if (amount > 0) g.drawNumber(1, picture::kActionLabels, labelX, y, 0);
        if (!(blindBet && g.playersInHand != 2))
            g.drawNumber(amount, picture::kRaiseDigits, c + raiseDigitsX(amount), y, 7);
        break;
    }
    default: break;
    }
}

}  // namespace

void Game::windowRepaint()
{
    centreImageShown = kNoCentrePicture;
    // A value above 1 starts a default game in place of the repaint; it is 3 during the start and
    // cleared after it.
    if (tableUpdateState > 1) {
        tableUpdateState = 3;
        startDefaultGame();
        tableUpdateState = 0;
        return;
    }
    relayoutIfResized();
    if (startScreenShown == 1) drawStartScreen();
    if (gameSpeed == 0) return;

    const int width = windowWidth();
    // For a wide window only the spacings 185 and 275 are recomputed, others stay. A width of 1200
    // gives 1200 * 925 / 1000 / 5 = 222.
    if (width < 1010 && screenWidth() > 1010) seatSpacing = kBaseSeatSpacing;
    else if (width >= 1010 && (seatSpacing == 185 || seatSpacing == 275)) seatSpacing = width * 925 / 1000 / 5;

    if (screenMode != 0) {
        if (screenMode == 5) {
            const int section = optionsSection;
            optionsSection = 16;
            drawOptionsScreen();
            optionsSection = section;
        }
        return;
    }

    eraseRect(0, 581, 0, 796);
    if (toAct[9]) drawImage(picture::kBetPanel, 151, 176, 0);
    if (street != 0 && handState == kHandOver) {
        // settleHand runs here with flowMode 9 and in windowDrawTable with 8; flowMode is 0 again
        // before the winnings are drawn.
        flowMode = 9;
        settleHand();
        flowMode = 0;
        drawImage(picture::kEndOfHandButton, 151, 176, 0);
        drawWinnings();
    }
    drawTable();
    placeTacticSlider(layoutOffsetX + 450, layoutOffsetY + 183);
    drawText(450, 168, "Tactic", 7, -5, 2);
    drawText(450, 195, "Tide        Agressive", 7, -5, 2);
    if (!tournamentMode) drawBlindSelector(13);
}

void Game::windowDrawTable()
{
    const int lone = loneSeat(*this);
    // The deal is animated only with the sound on; the card sounds also need a hand still running
    // and no lone seat.
    const bool dealDrawn = lastComputerAction == kDealBeingDrawn && soundOn;
    const bool handEnded = handState == kHandOver;
    const bool dealSounds = dealDrawn && lone < 0 && !handEnded;

    drawImage(picture::kGaugeFrame, 741, 377, 0);
    drawImage(picture::kGaugeBar, 0, 0, 0);
    drawSoundIcon();

    for (int seat = 0; seat < 10; ++seat) {
        if (seatEmpty[seat] || transferMark[seat] != 0) continue;
        const int c = seatColumnX(seat);
        const bool top = inTopRow(seat);
        if (dealSounds && seat <= 3) {
            playSound(Sound::DealCard);
            pause(5, kOrdinaryPause);
        }
        if (top && !handEnded) {
            for (int k = 0; k < holeCardCount(); ++k) {
                if (dealDrawn) pause(2, kOrdinaryPause);
                if (outOfBetting[seat]) {
                    if (k == 0) eraseRect(4, 103, c + 10, texas() ? c + 75 : c + 66);
                } else if (texas()) {
                    drawImage(kCardBack, c + 10 + (seat == lone ? 20 : 40) * k, 1, k);
                } else {
                    drawImage(kCardBack, c + 5 + 21 * k, 1, k);
                }
            }
        }
        drawSeatBetChips(c + 2, top ? 127 : 391, seat + 100);
        // This changes the game state, not only the picture: a bet or raise goes down to a call
        // and its amount text is emptied. It has to come before the label is drawn, which depends
        // on both.
        if (!othersCanBet(seat) && action[seat] > kActionCall) {
            action[seat] = kActionCall;
            seatAmountText[seat][0] = '\0';
        }
        if (seat == 9 && humanLabelDrawnHere(*this)) {
            // In the large layout his stack drawing has just labelled him
            // beside his chips: lay the plate again so one label shows.
            if (layoutOffsetX != 0) drawImage(picture::kLabelPlate, humanColumnX() + 1, 391, 0);
            drawActionLabel(*this, seat);
        } else if (seat != 9) {
            drawActionLabel(*this, seat);
        }
    }

    drawTableMoney(1);
    for (int seat = 0; seat < 10; ++seat) drawSeatPanel(seat);

    if (street != 0) {
        // Street 1 shows three cards, street 2 four and street 3 five; the second test stops at
        // the last board card.
        for (int k = 0; k <= street + 1 && k < 5; ++k) drawImage(cardCode(board[k]), 446 + 22 * k, 210, k);
        if (handEnded) {
            flowMode = 8;
            settleHand();
            flowMode = 0;
            drawImage(picture::kEndOfHandButton, 151, 176, 0);
            drawWinnings();
        }
    }

    constexpr int kBottomRowRightToLeft[4] = {7, 8, 0, 1};
    // The cards of the bottom row come after the board, and the human's own face-up cards last, so
    // seat 9 is not in this list.
    for (int seat : kBottomRowRightToLeft) {
        if (seatEmpty[seat] || transferMark[seat] != 0) continue;
        const int c = seatColumnX(seat);
        if (dealSounds && !outOfBetting[seat]) {
            playSound(Sound::DealCard);
            pause(5, kOrdinaryPause);
        }
        if (handEnded) continue;
        for (int k = 0; k < holeCardCount(); ++k) {
            if (dealDrawn) pause(2, kOrdinaryPause);
            if (!outOfBetting[seat]) drawImage(kCardBack, texas() ? c + 10 + 20 * k : c + 1 + 22 * k, 431, k);
            else if (k == 0) eraseRect(426, 525, texas() ? c + 10 : c + 1, texas() ? c + 75 : c + 66);
        }
    }

    if (!handEnded) {
        for (int k = 0; k < holeCardCount(); ++k) {
            const int x = texas() ? humanColumnX() + 10 + 40 * k : humanColumnX() + 1 + 22 * k;
            drawImage(cardCode(humanHoleCards[k]), x, 431, 7);
        }
    }
}

namespace {
constexpr int kPotColumnRight = 168;  // the chips at x 150 are 18 pixels wide
constexpr int kRaisePanelLeft = 151;
}  // namespace

void paintWindow()
{
    if (tableScreenIdle) {
        if (startScreenShown && screenMode == 0) game.drawStartScreen();
        return;
    }
    game.repaint();
    // The column belongs to the table: on the options screen it would stand
    // over the choice boxes.
    if (game.handState == kHandOver || screenMode != 0) return;
    // The raise panel's left edge (its "x2" button and "add chips") lies
    // under the column in the base layout: while the panel is up, its
    // buttons stay visible and the money display still shows the pot.
    if (betSliderShown() && kRaisePanelLeft + layoutOffsetX < kPotColumnRight) return;
    // The pot as a column of chips left of the table.
    int rest = potChips;
    // Runs on over the denominations and is not reset with j: a sixth chip that is of the second
    // denomination stands at 190 + 15 + 5 * 2 = 215.
    int i = 0;
    for (int j = 0; j < 6; ++j) {
        const int value = chipDenominations[j];
        const int step = j > 0 ? 2 : potChips < 4000 ? 3 : potChips < 6000 ? 2 : 1;
        int drawn = 0;
        // Each denomination must be above zero, or this loop would not end.
        while (rest >= value) {
            rest -= value;
            // Beyond 22 chips of the first denomination the value is still taken off but nothing
            // is drawn, so a large pot does not lengthen that pile further.
            if (j == 0 && drawn == 22) continue;
            game.drawImage(picture::kChip, 150, 190 + 15 * j + i * step, j);
            ++drawn;
            ++i;
        }
    }
}

void resizeWindow()
{
    if (!gameStarted || !(screenWidth() > 1050 || screenHeight() > 800)) return;
    parkBetSlider();
    suppressReopen = 0;
    lastFormWidth = windowWidth();
    lastFormHeight = windowHeight();
    placeTacticSlider(layoutOffsetX + 450, layoutOffsetY + 183);
    if (tableScreenIdle) return;
    // A size of zero counts as unchanged and so asks for no new layout here.
    const bool sameWidth = lastFormWidth == layoutFormWidth || lastFormWidth == 0;
    const bool sameHeight = lastFormHeight == layoutFormHeight || lastFormHeight == 0;
    if (sameWidth && sameHeight) return;

    // The buttons take the middle band's offsets of the new size.
    const TableLayout next = layoutForWindow(lastFormWidth, lastFormWidth, lastFormHeight);
    // The applied offsets are still the old ones at this point, since the layout size is left as
    // it was for relayoutIfResized to compare; the new offsets are therefore worked out in
    // advance.
    const int lx = next.offX, ly = next.offY;
    game.drawText(450, 168, "Tactic", 7, -5, 2);
    game.drawText(450, 195, "Tide        Agressive", 7, -5, 2);
    placeBlindButtons(lx + 450, ly + 320);
    game.repaint();
    if (!tournamentMode) game.drawBlindSelector(13);
}
