// The per-seat pictures: the seat panel with name and total, the chips of a
// seat's bet and stack, the winnings of a settled hand and the big-blind
// selector.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "presentation/chip_piles.h"
#include "presentation/human_bet_label.h"
#include "engine/image_table.h"
#include "presentation/pen.h"
#include "presentation/seat_text.h"
#include "presentation/table_layout.h"
#include "presentation/table_rules.h"
#include "presentation/window_state.h"
#include "tournament/table_zero.h"

namespace {

constexpr int kUnknownCharacter = 12;
constexpr int kPlateHeight = 20;  // the label plate "alm.bmp"

// The text of "Total:" sits at the right end of the panel.
constexpr const char* kTotalCaption = "                                 Total:";

bool largeLayout() { return layoutOffsetX != 0; }

bool isSeat(int seat) { return seat >= 0 && seat < 10; }

// What a seat shows as put in: this hand's bet while bets stand, else the
// last one; cut to the stack before the hand is over.
int shownBet(const Game& g, int seat, bool alsoAtHandEnd)
{
    const bool betsStand = sumOf(g.bet) > 0 || (alsoAtHandEnd && g.handState == kHandOver);
    int amount = betsStand ? g.bet[seat] : g.lastBet[seat];
    if (g.handState < kHandOver) amount = std::min(amount, g.stack[seat]);
    return amount;
}

int characterIndex(const Game& g, int seat)
{
    for (int k = 0; k < 12; ++k)
        if (std::strcmp(g.characterNames[k], g.seatProfiles[seat].name) == 0) return k;
    return kUnknownCharacter;
}

void drawDealerButton(Game& g, int firstSeat)
{
    int b = firstSeat;
    for (int n = 0; n < 10; ++n) {
        b = b == 0 ? 9 : b - 1;
        if (!g.seatEmpty[b]) break;
    }
    const int x = seatColumnX(b) + 120 + (gameKind == 2 ? 40 : 0);
    g.drawImage(picture::kDealerButton, x, inTopRow(b) ? 33 : 416, 0);
}

// The human's action label and amount beside his stack.
void drawHumanLabel(Game& g)
{
    const int s2 = humanColumnX();
    CutBackLabel cutBack;
    const bool cutBackShown = humanAllInCutBack(g, cutBack);
    const int act = cutBackShown ? cutBack.action : g.action[9];
    if (act > kActionCall) {
        g.labelSeat = 9;
        const int amount = cutBackShown ? cutBack.amount : humanLabelAmount(g);
        g.drawNumber(act == kActionRaise ? 1 : 0, picture::kActionLabels, s2 + (amount > 9999 ? 9 : 13), 394, 0);
        const int digits = digitCount(amount);
        const int dx = digits >= 6 ? 45 : digits == 5 ? 48 : digits == 4 ? 50 : 52;
        g.drawNumber(amount, act == kActionRaise ? picture::kRaiseDigits : picture::kBetDigits, s2 + dx, 394, 7);
    } else if (act == kActionCall || act == kActionCheck) {
        g.drawNumber(act == kActionCall ? 2 : 3, picture::kActionLabels, s2 + 23, 394, 0);
    } else if (act == kActionFold) {
        g.drawNumber(4, picture::kActionLabels, s2 + 25, 394, 0);
    }
}

// The top row's names, which the best five cards of a settled hand cover:
// a text name on a ground of felt, a character's picture (its own ground)
// over the cards.
void raiseTopRowNames(Game& g)
{
    for (int seat = 2; seat <= 6; ++seat) {
        if (g.seatEmpty[seat] || g.transferMark[seat] != 0 || seatFolded(g, seat)) continue;
        const int c = seatColumnX(seat);
        if (!tournamentMode) {
            g.drawNumber(characterIndex(g, seat), picture::kCharacterStrip, c + 39, 109, 0);
            continue;
        }
        const int k = tournamentSeatOf(seat);
        if (k >= 0) drawSeatTextOnFelt(c, 107, g.tournamentNameText[k], 14, -6, 2);
    }
}

}  // namespace

void Game::windowDrawSeatPanel(int seat)
{
    if (!isSeat(seat) || seatEmpty[seat]) return;
    const int c = seatColumnX(seat);
    const bool top = inTopRow(seat);
    const int py = top ? 126 : 390;
    drawImage(picture::kLabelPlate, c + 90, py + 1, 0);

    if (seat == 9) {
        std::snprintf(textBuf, sizeof textBuf, "%s",
                      std::strlen(playerNameLong) >= 7 ? playerNameLong : playerName);
    } else if (tournamentMode) {
        const int k = tournamentSeatOf(seat);
        std::snprintf(textBuf, sizeof textBuf, "%s", k >= 0 ? tournamentNameText[k] : "");
    } else {
        std::snprintf(textBuf, sizeof textBuf, "%s", seatProfiles[seat].name);
    }

    if (seat != 9) {
        if (tournamentMode) drawSeatText(c, top ? py - 19 : py + 21, textBuf, 14, -6, 2);
        else drawNumber(characterIndex(*this, seat), picture::kCharacterStrip, c + 39, top ? py - 17 : py + 27, 0);
    }

    const int amount = shownBet(*this, seat, false);
    if (bet[seat] != 0 && bet[seat] != lastBet[seat]) lastBet[seat] = bet[seat];

    drawSeatText(c - 1, py + 2, kTotalCaption, 6, -6, 2);
    labelSeat = seat;
    const int digits = digitCount(amount);
    drawNumber(amount, picture::kBetDigits, c + (digits >= 6 ? 128 : digits == 5 ? 132 : 136), py + 4, 7);

    if (seat == 9 && (outOfBetting[9] || street < 3)) drawSeatText(c + 35, py + 22, textBuf, 14, -6, 2);
    if (seat == firstSeat) drawDealerButton(*this, seat);
}

void Game::windowDrawSeatBetChips(int x, int y, int seatCode)
{
    if (flowMode == 8) return;
    int count = 0;
    for (int s = 0; s < 10; ++s) count += (hasAllInRecord(*this, s) ? 1 : 0) + (outOfBetting[s] ? 1 : 0);

    const bool redraw = seatCode >= 100;
    const int seat = redraw ? seatCode - 100 : seatCode;
    if (!isSeat(seat)) return;
    int n = redraw ? raisesAtLastBet[seat] : sumOf(raisesInStreet);
    if (!redraw) raisesAtLastBet[seat] = n;

    if (!outOfBetting[9] && !hasAllInRecord(*this, 9)) {
        if ((raiseCap == 4 && n > 3) || (raiseCap < 4 && raisesInStreet[9] >= raiseCap))
            drawImage(picture::kNoMoreRaises, 151, 190, 0);
    }

    n = std::min(n, 10);
    if (raiseCap == 4) n = std::min(n, 4);
    else if (raiseCap < 4) n = std::min(n, (10 - count) * raiseCap);

    const bool bottom = y > 300;
    if (!largeLayout()) {
        // Above the plate in the bottom row, below it in the top row: the
        // plate is drawn after the coins and must not cover them.
        const int rowY = bottom ? y - 19 : y + kPlateHeight + 2;
        for (int i = 0; i < n; ++i) drawImage(picture::kChip, x + (i % 4) * 18 + (i / 4) * 7 + 2, rowY, 0);
    } else {
        const int rowY = bottom ? y - 97 : y + 53;
        int amount = (sumOf(bet) == 0 ? lastBet[seat] : bet[seat]) - streetStartLevel;
        if (handState != kHandOver) amount = std::min(amount, stack[seat] - streetStartLevel);
        if (!handOver) {
            eraseRect(rowY, rowY + 61, x + 2, x + 182);
            const bool potMoved = pot != lastChipPot;
            // Chips appear one by one only when this bet has just changed the pot.
            drawChipPile(x + 2, rowY, amount, {16, bottom ? 30 : 40, 22}, [this, potMoved](int rest) {
                if (!potMoved) return;
                if (rest >= 1500) pause(2, 10000);
                else pause(5, 25000);
            });
        }
    }

    drawSeatStackChips(seat, x, y);
    if (!(seat == 9 && largeLayout())) drawImage(picture::kLabelPlate, x, y, 0);
    lastChipPot = pot;
}

void Game::drawSeatStackChips(int seat, int x, int y)
{
    if (!largeLayout() || !isSeat(seat)) return;
    int amount = sumOf(bet) > 0 || handState == kHandOver ? bet[seat] : lastBet[seat];
    if (handState != kHandOver) amount = std::min(amount, stack[seat]);
    const int rest = handOver ? stack[seat] - potParts[seat][2] : stack[seat] - amount;

    const bool bottom = y > 300;
    if (!(seat == 9 && handState == kHandOver)) {
        if (bottom) eraseRect(y - 36, y + 26, x, x + 180);
        else eraseRect(y - 7, y + 54, x, x + 180);
    }
    drawChipPile(x + 2, bottom ? y - 36 : y - 7, rest, {15, bottom ? 30 : 40, 22});

    if (seat != 9) return;
    drawImage(picture::kLabelPlate, humanColumnX() + 1, 391, 0);
    drawHumanLabel(*this);
    drawSeatPanel(9);
}

void Game::windowDrawWinnings()
{
    for (int s = 0; s < 10; ++s) {
        const int won = potParts[s][2];
        if (won <= 0) continue;
        const bool top = inTopRow(s);
        const int wx = seatColumnX(s) + 54;
        const int wy = top ? 156 : 378;
        std::snprintf(textBuf, sizeof textBuf, "$%d", won);
        if (largeLayout())
            drawChipPile(wx - 50, top ? wy + 31 : wy - 99, won, {18, top ? 40 : 30, 23});
        // In the base layout the ribbon stands just off the plate, below it in
        // the top row and above it in the bottom row, so that the plate's
        // label stays readable.
        if (top)
            drawImage(picture::kWinnerMark, largeLayout() ? wx - 44 : wx - 51, largeLayout() ? wy + 16 : wy - 8, 0);
        else drawImage(picture::kWinnerMark, largeLayout() ? wx - 44 : wx - 51, largeLayout() ? wy - 37 : wy - 6, 0);
        // A line off the seat's name, which stands between the amount and the
        // plate in a tournament; on felt where the cards reach under it.
        drawSeatTextOnFelt(wx - 54, top ? wy - 60 : wy + 47, textBuf, 14, -6, 1);
    }
    // After the amounts, whose ground reaches down to the names' line.
    if (handState == kHandOver) raiseTopRowNames(*this);
}

void Game::windowDrawBlindSelector(int colour)
{
    drawText(450, 342, "Big Blind", 7, -5, 2);
    const int k = bigBlind == 20 ? 0 : bigBlind == 40 ? 1 : bigBlind == 100 ? 2 : 3;
    penColour(colour);
    const int x1 = 446 + 35 * k + layoutOffsetX, y1 = 317 + layoutOffsetY;
    const int x2 = 481 + 35 * k + layoutOffsetX, y2 = 342 + layoutOffsetY;
    penLine(x1, y1, x2, y1);
    penLine(x1, y2, x2, y2);
    penLine(x1, y1, x1, y2);
    penLine(x2, y1, x2, y2);
}
