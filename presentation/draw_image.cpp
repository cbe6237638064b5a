// One picture by its type number: the refusals and placement rules of the
// table, the drawing state some pictures carry, the call-or-check choice and
// the set-up of the bet panel.
#include <algorithm>
#include <cstdio>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/pot_limit.h"
#include "engine/image_table.h"
#include "presentation/raise_panel.h"
#include "presentation/screen_output.h"
#include "presentation/table_rules.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

namespace {

constexpr int kCentrePictures[] = {
    picture::kFlop,       picture::kTurn,      picture::kRiver,       picture::kEndOfHandButton,
    picture::kCallButton, picture::kOptionsOk, picture::kCheckButton, picture::kBetPanel};

bool isOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool isCardFace(int type) { return type >= 0 && type < 52; }

// The largest amount the human (or seat L for its raise digits) may still put
// in against the richest other seat, under Pot Limit no more than the pot
// allows, and never more than the seat's own chips.
struct RaiseRoom {
    int best;
    int own;
};

RaiseRoom raiseRoom(Game& g, int seat, int level, int held, int lastOther)
{
    int best = 0;
    for (int s = 0; s <= lastOther; ++s)
        if (s != seat && canStillBet(g, s)) best = std::max(best, g.stack[s] - level + held);
    if (g.structure == kPotLimit) best = std::min(best, potLimitRaise(g, seat));
    const int own = g.stack[seat] - level + held;
    if (own < best) best = own;
    return {best, own};
}

// Step 1: a computer seat's raise digits are not drawn for a raise nobody
// could answer.
bool raiseDigitsStand(Game& g)
{
    const int seat = g.labelSeat;
    if (g.handState == kHandOver || seat < 0 || seat >= 9) return true;
    const int held = amountTextValue(g.seatAmountText[seat]);
    const RaiseRoom room = raiseRoom(g, seat, g.betLevel(0), held, 9);
    return room.best > g.bigBlind && g.bigBlind >= 1 && room.own >= 1;
}

// Step 2: the refusals and the substitution of the table screen; false when
// the picture is refused.
bool passesTableScreen(Game& g, int& type, int& x, int& y)
{
    if ((type == picture::kCallButton || type == picture::kCheckButton) && panelStructure(g)) {
        type = picture::kBetPanel;
        x = 151;
        y = 176;
    }
    if (isOneOf(type, {picture::kBetBar, picture::kAmountBox, picture::kNoMoreRaises, picture::kBetBarNothingToCall}) &&
        !betSliderShown())
        return false;
    if (type == picture::kStructureMarker && tournamentMode) return false;
    if (isOneOf(type, {picture::kBetBar, picture::kNoMoreRaises, picture::kBetBarNothingToCall, picture::kBetPanel}) &&
        (g.outOfBetting[9] || betControlsLocked || g.structure == kLimit || g.stack[9] - g.bet[9] < 1))
        return false;
    if (isCardFace(type)) {
        int folded = 0;
        for (int s = 0; s < 10; ++s)
            if (g.outOfBetting[s] && !hasAllInRecord(g, s)) ++folded;
        if (folded >= 9 && !(x <= 100 && y >= 200)) return false;
    }
    return true;
}

// Step 2: which band the requested position lies in, and so its offsets.
void moveIntoWindow(int type, int& x, int& y, int param)
{
    const int offX = layoutOffsetX, offY = layoutOffsetY, offLow = layoutOffsetLow;
    if (param / 10 == 3) {
        y += offLow;
    } else if (isOneOf(type, {picture::kStartBackground, picture::kAmountBox, picture::kNoMoreRaises})) {
        x += offX;
        y += offY;
    } else if (type == picture::kChip && x == 150) {
        y += offY;
    } else if ((type == picture::kSmallDigits && x == 767) || (type == picture::kStructureBox && x == 747)) {
        x += 2 * offX;
        y += offY;
    } else {
        const bool middleBand =
            y > 150 && y < 370 && !isOneOf(type, {picture::kChip, picture::kWinnerMark, picture::kHandNames});
        const bool rightControls =
            x > 730 && isOneOf(type, {picture::kSoundOnIcon, picture::kSoundOffIcon, picture::kGaugeFrame});
        if (middleBand || rightControls) {
            if (x > 400) x += 2 * offX;
            else if (x >= 100) x += offX;
        }
        if (type == picture::kChip) {
            if (y > 250) y += offLow;
        } else if (y >= 339) {
            y += offLow;
        } else if (y >= 157) {
            if (!(type == picture::kWinnerMark || (type == picture::kHandNames && y <= 200))) y += offY;
        }
    }
    if (type == picture::kSoundOnIcon || type == picture::kSoundOffIcon) {
        y -= offLow / 3;
        if (screenWidth() < 900) y -= 20;
    }
}

void writeCaption(Game& g, int value, int x, int y)
{
    std::snprintf(g.textBuf, sizeof g.textBuf, "%d", value);
    g.drawText(x, y, g.textBuf, 0, -6, 1);
}

// The amount on the bet panel's value box, in yellow.
void writeBoxAmount(Game& g, int amount)
{
    std::snprintf(g.textBuf, sizeof g.textBuf, "%d", amount);
    if (amount >= 100000) g.drawText(391, 322, g.textBuf, 14, -3, 2);
    else g.drawText(393, 325, g.textBuf, 14, -1, 2);
}

// Step 10: after the bet panel or its lower bar: the slider's range and
// captions, the value box, the nothing-to-call bar and the no-more-raises cover.
void followBetPanel(Game& g, int type)
{
    const int level = g.betLevel(0);
    const int held = std::max(g.bet[9], g.lastBet[9]);
    const bool nothingToCall = street == 0 ? (level == g.bigBlind && held == g.bigBlind) : held >= level;

    if (type == picture::kBetPanel) {
        const RaiseRoom room = raiseRoom(g, 9, level, 0, 8);
        const int best = room.best;
        const int bb = g.bigBlind;
        if (best > bb && bb > 0) {
            setBetSliderRange(bb, best);
            writeCaption(g, bb, 160, 177);
            writeCaption(g, best, 405, 177);
            writeCaption(g, bb + ((best - bb) / 40) * 10, 235, 192);
            writeCaption(g, bb + ((best - bb) / 20) * 10, 285, 192);
            writeCaption(g, bb + (((best - bb) * 15) / 200) * 10, 335, 192);
        } else {
            if (best == 0 || room.own < 1 || bb < 1) g.drawImage(picture::kNoMoreRaises, 151, 190, 0);
            if (best > 0 && bb > 0) {
                writeCaption(g, best, 160, 177);
                writeCaption(g, best, 405, 177);
                writeCaption(g, best, 235, 192);
                writeCaption(g, best, 285, 192);
                writeCaption(g, best, 335, 192);
            }
        }
        // An amount chosen on the open panel outlives the panel's redrawing
        // (a repaint, a resize): the slider comes back at it, quietly, and
        // the box shows it.
        const bool chosen = pendingRaise != 0;
        if (!betSliderShown() && panelStructure(g)) {
            spriteFrame = chosen ? 9 : 8;
            setBetSliderPosition(chosen ? pendingRaise : bb);
            spriteFrame = 1;
            showBetSlider(layoutOffsetX + 193, layoutOffsetY + 178);
        }
        g.drawImage(picture::kAmountBox, 337, 324, 0);
        if (betSliderShown()) {
            const int position = betSliderPosition();
            writeBoxAmount(g, chosen ? pendingRaise : position < 50 ? bb : position);
        }
    }
    if (panelStructure(g) && nothingToCall) g.drawImage(picture::kBetBarNothingToCall, 151, 326, 0);
    if (type == picture::kBetPanel) {
        const bool capReached = g.raiseCap == 4 ? sumOf(g.raisesInStreet) >= 4
                                                : g.raiseCap < 4 && g.raisesInStreet[9] >= g.raiseCap;
        if (capReached) g.drawImage(picture::kNoMoreRaises, 151, 190, 0);
    }
}

}  // namespace

void Game::windowDrawImage(int type, int x, int y, int param)
{
    if (type == picture::kRaiseDigits && !raiseDigitsStand(*this)) return;

    if (type != picture::kBackgroundTile && param / 10 != 4) {
        if (screenMode == 5) {
            x += layoutOffsetX;
            y += layoutOffsetY;
        } else {
            if (!passesTableScreen(*this, type, x, y)) return;
            moveIntoWindow(type, x, y, param);
        }
    }

    if (structure == kLimit && (type == picture::kBetPanel || type == picture::kAmountBox)) return;
    if (outOfBetting[9] && (type == picture::kCallButton || type == picture::kCheckButton)) return;

    // The call button while there is something to call, else the check button.
    if (type == picture::kCallButton || type == picture::kCheckButton) {
        // Whenever the human owes chips the button reads Call (the small
        // blind facing the big blind, a street after a computer's bet).
        const bool betToCall = lastRaiseAmount != 0 && betMadeInStreet != 0;
        const bool owes = bet[9] < betLevel(0);
        type = betToCall || owes || (street == 0 && bet[9] == 0) ? picture::kCallButton : picture::kCheckButton;
    }

    // The end-of-hand button is smaller than the Limit answer buttons it
    // replaces: clear them first so no header or Fold foot is left around it.
    if (type == picture::kEndOfHandButton &&
        (centreImageShown == picture::kCallButton || centreImageShown == picture::kCheckButton))
        eraseRect(200, 360, 250, 420);

    if (std::find(std::begin(kCentrePictures), std::end(kCentrePictures), type) != std::end(kCentrePictures))
        centreImageShown = type;
    if (type == picture::kOptionsOk) knp15UpperShown = 0;
    if (type == picture::kLeftPlate && y < 210) knp15UpperShown = 1;
    if (type == picture::kEndOfHandButton) betControlsLocked = kBetControlsLocked;

    // The panel's first drawing after it was erased repaints the whole table
    // once, which draws the panel again.
    if (type == picture::kBetPanel && sumOf(raisesInStreet) > 1 && betPanelRepaintState != 77) {
        betPanelRepaintState = 77;
        repaint();
        return;
    }

    const char* file = imageFile(type, param, screenWidth());
    if (!file) return;
    if (type == picture::kStructureMarker && layoutOffsetX != 0) x -= 15;
    if (type == picture::kEndOfHandButton) skipDelays = 1;
    if (type == picture::kActionLabels) x -= 3;
    // The panel offers the big blind until an amount has been chosen on it.
    if (type == picture::kBetPanel && panelStructure(*this) && pendingRaise == 0) {
        (street <= 1 ? plannedBetEarly[9] : plannedBetLate[9]) = bigBlind;
        std::snprintf(seatAmountText[9], sizeof seatAmountText[9], "%d", bigBlind);
    }

    const ImageEntry* entry = findImage(type);
    const ImageKind kind = entry ? entry->kind : ImageKind::Whole;
    switch (kind) {
    case ImageKind::Gauge:
        paintGaugeBar(file, gameSpeed, layoutOffsetX, layoutOffsetLow);
        break;
    case ImageKind::Tile:
        paintTile(file, x, y, param, spriteFrame);
        break;
    case ImageKind::Strip:
        paintStripCell(file, spriteFrame, entry->cellWidth, x, y);
        break;
    case ImageKind::Whole:
        paintWholePicture(file, x, y);
        break;
    }

    if (type == picture::kBetBar || type == picture::kBetPanel) followBetPanel(*this, type);
}
