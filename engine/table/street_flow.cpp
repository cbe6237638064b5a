// From street to street: the end of the pre-flop betting with the flop, the
// end of the flop and turn betting with the next card, the settlement after
// the river or as soon as betting cannot go on.
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/hand_end.h"
#include "engine/table/seat_geometry.h"
#include "engine/table/seat_state.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

namespace {

constexpr int kStreetPicture[] = {0, picture::kFlop, picture::kTurn, picture::kRiver};  // flop, turn, river

bool wideLayout() { return layoutOffsetX != 0; }

void eraseCaptionBands(Game& g)
{
    if (wideLayout()) {
        g.eraseRect(180, 241, 0, 2 * layoutOffsetX + 735);
        g.eraseRect(292, 356, 0, 2 * layoutOffsetX + 735);
    } else {
        g.eraseRect(145, 164, 0, 700);
        g.eraseRect(371, 392, 0, 700);
    }
}

// The pot as a column of chips left of the centre, largest denomination first.
void drawPotColumn(Game& g)
{
    constexpr int kDenominations[] = {500, 200, 100, 50, 20, 10};
    constexpr int kMostFiveHundreds = 22;
    int rest = potChips;
    int i = 0;
    for (int j = 0; j < 6; ++j) {
        const int step = j == 0 ? (potChips < 4000 ? 3 : potChips < 6000 ? 2 : 1) : 2;
        int drawnOfThis = 0;
        while (rest >= kDenominations[j]) {
            rest -= kDenominations[j];
            if (j == 0 && drawnOfThis >= kMostFiveHundreds) continue;
            g.drawImage(picture::kChip, 150, 190 + 15 * j + i * step, j);
            ++i;
            ++drawnOfThis;
        }
    }
}

void showPotColumnInWideLayout(Game& g)
{
    if (!wideLayout() || g.handState == kHandOver) return;
    potChips = g.pot;
    drawPotColumn(g);
}

// The bet of the first computer seat still betting; the Pot Limit maximum
// counts from it.
void setStreetStartLevel(Game& g)
{
    for (int s = 0; s < 9; ++s) {
        if (g.outOfBetting[s] || seatAllIn(g, s)) continue;
        g.streetStartLevel = g.bet[s];
        return;
    }
}

void clearStreetState(Game& g, int s)
{
    g.plannedBetLate[s] = 0;
    g.handBasic.value[s] = 0;
    g.handStrait.value[s] = 0;
    g.handFlash.value[s] = 0;
    g.raisesInStreet[s] = 0;
    g.pairQuality[s] = 0;
    for (int& v : g.handValues[s]) v = 0;
    g.raisesAtLastBet[s] = 0;
    g.seatEnteredPot[s] = 0;
    std::strcpy(g.seatAmountText[s], "_");
}

void showStreetPicture(Game& g, int picture)
{
    spriteFrame = kForcedEraseMode;
    g.eraseRect(175, 372, 151, 442);
    spriteFrame = 1;
    g.drawImage(picture, 260, 250, 0);
    g.pause(30, kOrdinaryPause);
    g.pause(30, kOrdinaryPause);
    g.eraseRect(175, 372, 151, 442);
}

void drawBoard(Game& g, int lastCard)
{
    for (int k = 0; k <= lastCard && k < 5; ++k) g.drawImage(cardCode(g.board[k]), 446 + 22 * k, 210, k);
}

void clearWorkBlock(Game& g)
{
    for (Card& c : g.workBlock) c = noCard();
}

// Every all-in seat is out of the betting; its share follows the final bets
// of the street in which it went all-in. Returns how many seats are all-in.
int settleAllIns(Game& g)
{
    int allIn = 0;
    for (int s = 0; s < 10; ++s) {
        if (!seatAllIn(g, s)) continue;
        g.markAllIn(s);
        g.outOfBetting[s] = 1;
        g.action[s] = kActionFold;
        g.toAct[s] = 0;
        ++allIn;
    }
    return allIn;
}

int seatsStillBetting(const Game& g)
{
    int in = 0;
    for (int s = 0; s < 10; ++s)
        if (!g.outOfBetting[s]) ++in;
    return in;
}

void showEndOfHand(Game& g)
{
    // A tournament that this hand ended has put the start screen in place.
    if (tableScreenIdle) return;
    g.drawImage(picture::kEndOfHandButton, 151, 176, 0);
    g.drawWinnings();
}

}  // namespace

void Game::endPreflop()
{
    settleAllIns(*this);
    const int in = seatsStillBetting(*this);
    if (in == 1 && (toAct[9] == 0 || !humanOwesChips(*this))) {
        endBetting();
        endStreet();
        toAct[9] = 0;
        return;
    }
    bool someoneToAct = false;
    for (int s = 0; s < 10; ++s)
        if (toAct[s]) someoneToAct = true;
    if (someoneToAct) {
        if (structure == kLimit && toAct[9]) drawImage(picture::kCallButton, 250, 200, 0);
        return;
    }

    // Nobody must act: the flop.
    eraseCaptionBands(*this);
    eraseRect(190, 375, 149, 215);
    showPotColumnInWideLayout(*this);
    handState = kStreetOpen;
    street = 1;
    allInPushInStreet = 0;
    setStreetStartLevel(*this);
    enteredPot = 0;
    betMadeInStreet = 0;
    lastRaiseAmount = 0;
    showStreetPicture(*this, kStreetPicture[1]);
    drawBoard(*this, 2);
    for (int s = 0; s < 10; ++s) clearStreetState(*this, s);
    betPanelRepaintState = 77;
    startStreet();
    if (structure == kPotLimit) drawImage(picture::kBetPanel, 151, 176, 0);
}

void Game::endStreet()
{
    if (handOver) return;
    const int allIn = settleAllIns(*this);
    const int in = seatsStillBetting(*this);
    const bool humanBetting = !outOfBetting[9] && !seatAllIn(*this, 9);

    if (street < 3 && allIn >= 1 && in == 1 && (outOfBetting[9] || toAct[9] == 0)) {
        settleHand();
        showEndOfHand(*this);
        return;
    }
    if (street >= 3) {
        handState = kHandOver;
        toAct[9] = 0;
        settleHand();
        if (!tableScreenIdle) drawTableMoney(0);
        showEndOfHand(*this);
        return;
    }
    // The human gets his turn on the flop before it can be closed.
    if (street == 1 && humanBetting && humanActionCount < 2) return;

    if (in <= 1 && (seatAllIn(*this, 9) || toAct[9] == 0)) {
        toAct[9] = 0;
        handState = kHandOver;
        street = 3;
        settleHand();
        if (optionsSection < 2 && centreImageShown != picture::kEndOfHandButton && handState == kHandOver)
            showEndOfHand(*this);
        return;
    }

    // The next card, once the human has answered the computer loop's request.
    if (street >= 0 && humanAskedInStreet[street]) return;
    if (wideLayout()) eraseRect(190, 375, 149, 215);
    showPotColumnInWideLayout(*this);
    betting::playSound(Sound::NewStreet);
    street = street + 1;
    setStreetStartLevel(*this);
    betMadeInStreet = 0;
    lastRaiseAmount = 0;
    allInPushInStreet = 0;
    enteredPot = 0;
    spriteFrame = kForcedEraseMode;
    eraseRect(175, 372, 151, 442);
    spriteFrame = 1;
    eraseCaptionBands(*this);
    drawImage(kStreetPicture[street], 260, 250, 0);
    pause(30, kOrdinaryPause);
    pause(30, kOrdinaryPause);
    eraseRect(175, 372, 151, 442);
    clearWorkBlock(*this);
    drawBoard(*this, street + 1);
    for (int s = 0; s < 10; ++s) clearStreetState(*this, s);
    betPanelRepaintState = 77;
    startStreet();
    if (structure == kPotLimit) drawImage(picture::kBetPanel, 151, 176, 0);
}

void Game::startStreet()
{
    clearWorkBlock(*this);
    for (int s = 0; s < 10; ++s) {
        action[s] = kActionNone;
        if (!outOfBetting[s]) {
            toAct[s] = 1;
            if (s < 9) ++computersInStreet;
        }
        handBasic.value[s] = 0;
        handStrait.value[s] = 0;
        handFlash.value[s] = 0;
        raisesInStreet[s] = 0;
        raisesAtLastBet[s] = 0;
        pairQuality[s] = 0;
        for (int& v : handValues[s]) v = 0;
        std::strcpy(seatAmountText[s], "_");
    }
    for (int s = 0; s < 9; ++s) {
        if (outOfBetting[s]) continue;
        const int y = inTopRow(s) ? 127 : 391;
        drawImage(picture::kLabelPlate, seatColumnX(s) + 2, y, 0);
    }
    drawImage(picture::kLabelPlate, humanColumnX() + 1, 391, 0);
    loopSeat = firstSeat;
    computerBettingLoop(3);
    betControlsLocked = 0;
    drawImage(picture::kBetBar, 151, 326, 0);
    if (handState < kHandOver) handState = handState <= kPreflopClicked ? kPreflopClicked : kStreetClicked;
    drawImage(picture::kCallButton, 250, 200, 0);
}

void endRiverForHuman(Game& g)
{
    if (g.handOver) {
        g.handState = kHandOver;
        return;
    }
    for (int s = 0; s < 10; ++s)
        if (g.toAct[s]) return;
    g.endStreet();
}
