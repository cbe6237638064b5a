// The human's raise panel: quick-size bar, multiples of the bet against him,
// pot and all-in buttons, chip buttons, reset and OK. Under Limit the same
// click path makes the fixed-size raise.
#include "presentation/raise_panel.h"

#include <cstdio>
#include <cstdlib>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/pot_limit.h"
#include "engine/table/reopen_action.h"
#include "engine/table/seat_geometry.h"
#include "engine/table/seat_state.h"
#include "presentation/bet_slider.h"
#include "presentation/human_bet_label.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

// Takes a click on the raise panel through stages that share x, p and pendingRaise: an amount is
// picked from the bar, a multiple or a chip, shown on box, label and slider, and then the OK area
// is tested. All-in and Limit clicks rewrite x and p to a point inside OK, so the bet follows in
// the same call. The OK stage hands pendingRaise to humanBet, lets the computers answer and ends
// the street or leaves a call button. The order matters, since each stage reads what the earlier
// ones left.
void writeAmountBoxValue(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (value > 99999) game.drawText(391, 322, text, 14, -3, 2);
    else game.drawText(393, 325, text, 14, -1, 2);
}

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool hasAllIn(const Game& g, int seat) { return g.allInRecord[seat].street != 0; }

// "Rise " when the human answers a bet or raise (preflop his big blind counts
// as one), else "Open ".
bool raiseWording(const Game& g)
{
    for (int s = 0; s < 9; ++s)
        if (g.raisesInStreet[s] > g.raisesInStreet[9]) return true;
    return street == 0 && g.raisesInStreet[9] == 1;
}

void writeLabelWord(Game& g, bool rise) { std::snprintf(g.textBuf, sizeof g.textBuf, "%s", rise ? "Rise " : "Open "); }

bool someComputerBetOrRaised(const Game& g)
{
    for (int s = 0; s < 9; ++s)
        if (g.action[s] >= kActionBet) return true;
    return false;
}

bool allComputersToAct(const Game& g)
{
    for (int s = 0; s < 9; ++s)
        if (!g.toAct[s]) return false;
    return true;
}

// Call button when there is something to answer, check button otherwise.
void drawAnswerButton(Game& g)
{
    bool call = false;
    const int level = g.betLevel(0);
    // An all-in seat that is out of the betting counts separately, but only while the bet level is
    // above the human's own bet.
    for (int s = 0; s < 9; ++s)
        if (g.action[s] >= kActionBet || (hasAllIn(g, s) && g.outOfBetting[s] && level > g.bet[9])) call = true;
    g.drawImage(call ? picture::kCallButton : picture::kCheckButton, 250, 200, 0);
}

// Maps a point to a chip value by column and row, for instance x 300 and p 310 to 1000. It expects
// p after the click handler's shift by 6.
int chipButtonAmount(int x, int p)
{
    const bool lowRow = p >= 295;
    if (x <= 220) return lowRow ? 200 : 10;
    if (x <= 296) return lowRow ? 500 : 20;
    if (x <= 358) return lowRow ? 1000 : 50;
    if (p > 214) return lowRow ? 2000 : 100;
    return 0;
}

}  // namespace

int Game::windowRaisePanelClick(int state, int x, int p)
{
    const int bb = bigBlind;
    const int s2 = humanColumnX();
    int& planned = state == kRaisePanelPreflop ? plannedBetEarly[9] : plannedBetLate[9];
    const bool onOk = within(x, 257, 317) && within(p, 336, 383);

    // The amount the bet panel preset (the big blind) stands as the raise.
    if (std::atoi(seatAmountText[9]) == bb && onOk) {
        pendingRaise = bb;
        // No chip click need have added to the planned bet here, so it is set directly; the OK
        // stage takes zero to mean that no raise was chosen.
        if (state == kRaisePanelPreflop) {
            plannedBetEarly[9] = bb;
        } else {
            plannedBetLate[9] = bb;
            humanAskedInStreet[street] = 0;
        }
        flowMode = 0;
        lastActorSeat = 9;
        betMadeInStreet = 1;
        humanActionCount = 3;
        if (suppressReopen == 0) reopenAction(*this, 9);
    }

    spriteFrame = kRichestOpponentMode;
    const int limit = maxRaise();
    spriteFrame = 1;
    betMadeInStreet = 1;

    // Points above the lower chip row move up by 6, so the bands below use shifted values: a click
    // at 211 is tested as 205, while 295 and more stay as they are.
    if (p < 295) p -= 6;
    lastRaiseAmount = 1;

    const bool panelStructure = structure == kPotLimit || structure == kNoLimit;
    const bool sliderOwnClick = x == 180 && p == 264;
    int writtenAmount = -1;

    if (state == kRaisePanelPreflop || state == kRaisePanelLater) {
        const bool inBody = within(x, 169, 421) && within(p, 229, 387);
        const bool inTopBand = within(x, 156, 435) && within(p, 195, 218) && panelStructure;
        if (!inBody && !inTopBand) return state;
        if (within(p, 205, 218) && within(x, 200, 385)) return state;

        raisePanelAmount = 0;
        if (within(x, 156, 435) && within(p, 187, 216)) {
            int amount = 0;
            if (p <= 202) {
                // Quick-size bar from the big blind up to the largest raise.
                if (x <= 190 || x >= 396) return state;
                // Dividing before multiplying by 10 gives steps of ten chips above the big blind.
                // With a blind of 20, a limit of 1020 and x 292 this is 1000 * 100 / 2000 * 10 +
                // 20 = 520. The last pixels on the right snap to the limit, which the rounded
                // steps could miss.
                amount = (limit - bb) * (x - 192) / 2000 * 10 + bb;
                if (amount < bb || x <= 196) amount = bb;
                if (amount > limit || x >= 386) amount = limit;
            } else {
                // The base is the largest amount by which a computer's bet exceeds the human's,
                // but at least one big blind. With a blind of 20, his bet at 20 and the highest at
                // 80 it is 60, so the second button gives 240.
                int m = bb;
                for (int s = 0; s < 9; ++s)
                    if (bet[s] - bet[9] > m) m = bet[s] - bet[9];
                if (x <= 167) amount = 2 * m;
                else if (x <= 182) amount = 4 * m;
                else if (x <= 199) amount = 8 * m;
                else if (x <= 385) return state;
                else if (x <= 408) amount = structure == kNoLimit ? pot : potLimitRaise(*this, 9);
                else {
                    // All-in: raise by the largest amount allowed, at once.
                    amount = stack[9] - bet[9];
                    // The limit, not the amount worked out from the stack, is what gets bet.
                    // Moving the point to (270, 350) skips the amount code for p up to 343 and
                    // lands inside OK.
                    pendingRaise = limit;
                    planned = limit;
                    reopenAction(*this, 9);
                    x = 270;
                    p = 350;
                }
            }
            raisePanelAmount = amount;
            std::snprintf(textBuf, sizeof textBuf, "%d", amount);
        }

        if (p <= 343) {
            if (raisePanelAmount == 0) raisePanelAmount = chipButtonAmount(x, p);
            int amount = raisePanelAmount;
            // Limit ignores which chip was clicked: one big blind on streets 0 and 1, two from
            // street 2 on.
            if (structure == kLimit && countBetsMode != 0) amount = street < 2 ? bb : 2 * bb;
            // The OK stage tests this against zero. The slider's own click counts too, since its
            // point (180, 264) falls on the chip of 10.
            planned += amount;

            if (p <= 217) {
                pendingRaise = amount;
            } else if (sliderOwnClick) {
                // The slider's own move: its amount stands from now on, so
                // the box and the plate below show what OK will bet.
                if (tableUpdateState == 1) pendingRaise = roundedBetSliderAmount();
            } else {
                // A pending raise equal to the big blind is taken as the preset: with a blind of
                // 20 a chip of 50 replaces it, while a chip of 10 makes 30. A sum still under the
                // blind gets the blind added, so with a blind of 100 and nothing pending a chip of
                // 20 gives 120.
                if (pendingRaise == bb) pendingRaise = amount > bb ? amount : pendingRaise + amount;
                else if (pendingRaise + amount < bb) pendingRaise += bb + amount;
                else pendingRaise += amount;
            }

            const bool rise = raiseWording(*this);
            writeLabelWord(*this, rise);
            lastActorSeat = 9;

            drawImage(picture::kLabelPlate, s2 + 1, 391, 0);
            drawImage(picture::kAmountBox, 337, 324, 0);
            std::snprintf(seatAmountText[9], sizeof seatAmountText[9], "%d", pendingRaise);
            writtenAmount = pendingRaise;
            betMadeInStreet = 1;

            if (pendingRaise >= bb) {
                labelSeat = 9;
                drawNumber(rise ? 1 : 0, picture::kActionLabels, pendingRaise > 9999 ? s2 + 9 : s2 + 13, 394, 0);
                if (betSliderShown()) {
                    const int digitsX = pendingRaise > 99999 ? s2 + 45
                                        : pendingRaise > 9999 ? s2 + 48
                                        : pendingRaise > 999  ? s2 + 50
                                                              : s2 + 52;
                    drawNumber(pendingRaise, rise ? picture::kRaiseDigits : picture::kBetDigits, digitsX, 394, 7);
                    writeAmountBoxValue(pendingRaise);
                }
            }
            // At 1 the amount came from the slider itself, so the slider is not moved again.
            if (tableUpdateState != 1 && panelStructure) moveBetSliderQuietly(pendingRaise);
            drawTableMoney(1);
            if (suppressReopen == 0) reopenAction(*this, 9);
        } else if (p <= 353 && (x <= 256 || x >= 318)) {
            return state;
        }
    }

    // Reset: no amount chosen.
    if (within(x, 338, 439) && within(p, 366, 385)) {
        pendingRaise = 0;
        moveBetSliderQuietly(betSliderMinimum());
        writeLabelWord(*this, raiseWording(*this));
        lastActorSeat = 9;
        betMadeInStreet = 1;
        playBetSound(5);
        drawImage(picture::kAmountBox, 337, 324, 0);
    }

    // Limit: the fixed raise goes straight on as an OK click.
    if (structure == kLimit && countBetsMode != 0) {
        reopenAction(*this, 9);
        x = 270;
        p = 350;
    }

    const bool onOkNow = within(x, 256, 318) && within(p, 335, 384);
    // A click elsewhere than OK takes over the amount the slider holds and ends that mode. The
    // area tested reaches one pixel further on each side than the OK area below.
    if (tableUpdateState == 1 && !onOkNow) {
        pendingRaise = roundedBetSliderAmount();
        tableUpdateState = 0;
    }

    // When the slider stands below the amount just written, the written amount wins, so that OK
    // bets what the box shows. A value of -1 means this click wrote none.
    if (panelStructure && within(p, 203, 343) && writtenAmount > betSliderPosition() && tableUpdateState == 0
        && !sliderOwnClick) {
        pendingRaise = writtenAmount;
        moveBetSliderQuietly(writtenAmount);
    }

    if (within(x, 257, 317) && within(p, 336, 383)) {
        if (state == kRaisePanelPreflop) {
            // The snapshot and the wording are taken before humanBet and before raisesInStreet[9]
            // goes up; preflop a first raise would otherwise count as one already made and read
            // "Rise ".
            const HumanBetBefore before = beforeHumanBet(*this, raiseWording(*this));
            pendingRaise = humanBet(10, pendingRaise, limit);
            rememberHumanBet(*this, before, pendingRaise);
            if (handState == kHandOver) {
                pendingRaise = 0;
                moveBetSliderQuietly(betSliderMinimum());
                return state;
            }
            // Refused below the minimum: the panel stays open. A raise the
            // limit cut below a big blind is a raise all the same.
            if (handState >= kRaisePanelPreflop) return state;
            ++raisesInStreet[9];
            drawSeatBetChips(s2 + 1, 391, 9);
            pendingRaise = 0;
            moveBetSliderQuietly(betSliderMinimum());
            if (plannedBetEarly[9] != 0) {
                loopSeat = 0;
                computerBettingLoop(1);
                if (allComputersToAct(*this)) computerBettingLoop(0);
                // The round is over only when no computer bet or raised and the human owes
                // nothing. One call among the computers is enough to go through endPreflop rather
                // than endStreet.
                if (!someComputerBetOrRaised(*this) && !humanOwesChips(*this)) {
                    bool someCalled = false;
                    for (int s = 0; s < 9; ++s)
                        if (action[s] == kActionCall) someCalled = true;
                    if (someCalled) endPreflop();
                    else endStreet();
                } else {
                    drawImage(picture::kCallButton, 250, 200, 0);
                }
                drawImage(picture::kBetBar, 151, 326, 0);
            } else {
                drawAnswerButton(*this);
                pendingRaise = 0;
                moveBetSliderQuietly(betSliderMinimum());
            }
        } else {
            if (plannedBetLate[9] == 0) {
                drawAnswerButton(*this);
                pendingRaise = 0;
                moveBetSliderQuietly(betSliderMinimum());
                return state;
            }
            const HumanBetBefore before = beforeHumanBet(*this, raiseWording(*this));
            pendingRaise = humanBet(11, pendingRaise, limit);
            rememberHumanBet(*this, before, pendingRaise);
            drawTableMoney(1);
            if (handState == kHandOver) {
                pendingRaise = 0;
                moveBetSliderQuietly(betSliderMinimum());
                return state;
            }
            if (handState < kRaisePanelPreflop) {
                ++raisesInStreet[9];
                drawSeatBetChips(s2 + 1, 391, 9);
                loopSeat = 0;
                computerBettingLoop(4);
                if (allComputersToAct(*this)) computerBettingLoop(3);
                if (!someComputerBetOrRaised(*this) && !humanOwesChips(*this)) {
                    endStreet();
                } else {
                    drawImage(picture::kCallButton, 250, 200, 0);
                    handState = kStreetClicked;
                }
                drawImage(picture::kBetBar, 151, 326, 0);
            }
            pendingRaise = 0;
            moveBetSliderQuietly(betSliderMinimum());
        }
    }
    // The early exits give back the state passed in, this one the state the betting has reached.
    return handState;
}
