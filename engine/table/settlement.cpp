// The end of every hand: the uncalled part of the top bet goes back, all-in
// bets are levelled, the remaining hands are rated and shown, the pot is paid
// and the table is counted. Called again on a settled hand (flowMode 8 or 9)
// it only draws the showdown again.
#include <algorithm>
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/computer_turn.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/seat_geometry.h"
#include "engine/table/seat_state.h"
#include "engine/table/window_controls.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

namespace {

// The bottom row's best five stand below the corners of the seat's hole
// cards (as the top row's hole cards show above theirs), clear of the name
// and winnings between the seat's plate and its cards.
constexpr int kBottomBestFiveY = 452;

// Hand-name frame by pairs kind: high card, pair, trips, quads, two pairs, full house.
constexpr int kFrameByPairsKind[] = {0, 1, 3, 7, 2, 6};

void drawPotFigure(Game& g)
{
    g.drawImage(picture::kLeftPlate, 0, 178, 0);
    g.drawImage(picture::kPotCaption, 56, 200, 0);
    const int x = g.pot <= 99 ? 61 : g.pot <= 999 ? 58 : g.pot <= 9999 ? 54 : g.pot <= 99999 ? 51 : 48;
    g.drawNumber(g.pot, picture::kBigDigits, x, 220, 10);
}

void eraseBetCaptions(Game& g)
{
    if (layoutOffsetX == 0) {
        g.eraseRect(145, 164, 0, 700);
        g.eraseRect(371, 392, 0, 700);
    } else {
        g.eraseRect(180, 241, 0, 735 + 2 * layoutOffsetX);
        g.eraseRect(292, 356, 0, 735 + 2 * layoutOffsetX);
        g.eraseRect(190, 375, 149, 215);
    }
}

int sumOfBets(const Game& g)
{
    int sum = 0;
    for (int s = 0; s < 10; ++s) sum += g.bet[s];
    return sum;
}

// The part of the highest bet that nobody matched goes back to its seat.
void returnUncalledBet(Game& g)
{
    int highest = 0, holders = 0, holder = -1;
    for (int s = 0; s < 10; ++s) {
        if (g.bet[s] > highest) {
            highest = g.bet[s];
            holders = 1;
            holder = s;
        } else if (g.bet[s] == highest && highest > 0) {
            ++holders;
        }
    }
    int second = 0;
    for (int s = 0; s < 10; ++s)
        if (g.bet[s] < highest) second = std::max(second, g.bet[s]);
    if (holders != 1 || second <= 0) return;
    g.pot = g.pot - highest + second;
    drawPotFigure(g);
    g.bet[holder] = second;
    g.lastBet[holder] = second;
    if (seatAllIn(g, holder)) g.allInRecord[holder].street = kCutBack;
    g.drawSeatPanel(holder);
}

void setBet(Game& g, int seat, int amount, bool changed[10])
{
    g.bet[seat] = amount;
    g.lastBet[seat] = amount;
    changed[seat] = true;
}

// All-in seats put their whole stack in; the seats still betting are levelled
// against the largest all-in, never beyond their own stacks.
void levelAllInBets(Game& g, bool redraw)
{
    int largestAllIn = 0;
    int allInSeats = 0;
    for (int s = 0; s < 10; ++s) {
        const int record = g.allInRecord[s].street;
        if (record == 0 || record == kCutBack) continue;
        g.drawSeatPanel(s);
        g.bet[s] = g.stack[s];
        largestAllIn = std::max(largestAllIn, g.bet[s]);
        ++allInSeats;
    }
    int stillBetting = 0, lastStillBetting = -1, largestOther = 0;
    for (int s = 0; s < 10; ++s) {
        if (seatAllIn(g, s)) continue;
        largestOther = std::max(largestOther, g.bet[s]);
        if (!g.outOfBetting[s]) {
            ++stillBetting;
            lastStillBetting = s;
        }
    }
    if (allInSeats == 0 || redraw) return;

    bool changed[10] = {};
    if (stillBetting == 1) {
        bool outBetAbove = false;
        for (int s = 0; s < 10; ++s)
            if (g.outOfBetting[s] && g.bet[s] > largestAllIn) outBetAbove = true;
        const int s = lastStillBetting;
        if (!outBetAbove) setBet(g, s, std::min(largestAllIn, g.stack[s]), changed);
    } else if (stillBetting > 1) {
        const int target = std::max(largestAllIn, largestOther);
        for (int s = 0; s < 10; ++s)
            if (!seatAllIn(g, s) && !g.outOfBetting[s]) setBet(g, s, std::min(target, g.stack[s]), changed);
    } else if (allInSeats > 1) {
        int holders = 0, holder = -1, below = 0;
        for (int s = 0; s < 10; ++s) {
            if (!seatAllIn(g, s)) continue;
            if (g.bet[s] == largestAllIn) {
                ++holders;
                holder = s;
            }
        }
        // Only the part of the largest all-in that no other seat reached is
        // taken back: a folded seat that matched it leaves it whole, so its
        // chips stay in the side pot the smaller all-ins cannot win.
        for (int s = 0; s < 10; ++s)
            if (s != holder) below = std::max(below, g.bet[s]);
        if (holders == 1 && g.allInRecord[holder].street != kCutBack && below < largestAllIn)
            setBet(g, holder, std::min(below, g.stack[holder]), changed);
    }

    const int before = g.pot;
    g.pot = sumOfBets(g);
    const auto fellBelow = [&](int bound) { return g.pot < bound && before > bound - 1; };
    if (fellBelow(1000) || fellBelow(10000) || fellBelow(100)) {
        g.drawImage(picture::kLeftPlate, 0, 178, 0);
        g.drawImage(picture::kPotCaption, 56, 200, 0);
    }
    for (int s = 0; s < 10; ++s)
        if (changed[s]) g.drawSeatPanel(s);
}

// The rating sequence on one computer seat's best five, in its single
// analysers' slot. Works on a copy so that the seat's row keeps its order.
void rateComputerRow(Game& g, int s)
{
    Card row[5];
    std::copy(g.seatHand[s], g.seatHand[s] + 5, row);
    std::stable_sort(row, row + 5, [](const Card& a, const Card& b) { return a.rank > b.rank; });
    rateHand(g.handBasic, g.handFlash, g.handStrait, row, s, 5);
}

void rateShowdown(Game& g)
{
    constexpr int kFlushDraw = 8;
    constexpr int kStraightDraw = 6;
    g.evaluateHands();
    g.copyBestFive(0, 9);
    g.handBasic.analysePairs(g.humanHand, 9, 5);
    g.handFlash.analyseFlush(g.humanHand, 9, 5);
    g.handStrait.analyseStraight(g.humanHand, 9, 5);
    if (g.handFlash.kind[9] == kFlushDraw) g.handFlash.value[9] = 0;
    if (g.handStrait.kind[9] == kStraightDraw) g.handStrait.value[9] = 0;
    for (int s = 0; s < 9; ++s) {
        if (!seatInHand(g, s)) continue;
        g.copyBestFive(s, s + 1);
        g.handStrait.kind[s] = 0;
        g.handStrait.value[s] = 0;
        g.handFlash.kind[s] = 0;
        g.handFlash.value[s] = 0;
        rateComputerRow(g, s);
    }
}

void revealHoleCards(Game& g, bool showdown)
{
    const bool texas = gameKind == 1;
    const int holeCount = texas ? 2 : 4;
    for (int s = 0; s < 10; ++s) {
        const int x0 = seatColumnX(s) + 10;
        const bool folded = seatFolded(g, s);
        if (!inTopRow(s) && folded) {
            if (texas) g.eraseRect(428, 539, x0, x0 + 109);
            else g.eraseRect(428, 539, x0 - 9, x0 + 144);
        }
        if (g.seatEmpty[s] || g.transferMark[s] != 0) continue;
        const int y = inTopRow(s) ? 1 : 431;
        for (int c = 0; c < holeCount; ++c) {
            const int x = texas ? x0 + 40 * c : x0 + 22 * c - 9;
            if (s == 9) {
                const Card& card = g.humanHoleCards[c];
                if (!folded) g.drawImage(cardCode(card), x, y, c);
                else g.drawCardText(card.suit, card.rank, humanColumnX(), 430, c);
                continue;
            }
            if (folded) {
                if (inTopRow(s)) {
                    if (texas) g.eraseRect(0, 106, x0 + 20 * c, x0 + 20 * c + 65);
                    else g.eraseRect(0, 106, x0 + 22 * c - 9, x0 + 22 * c + 56);
                }
                continue;
            }
            g.drawImage(showdown ? cardCode(g.holeCards[s][c]) : kCardBack, x, y, c);
        }
    }
}

void showBestFives(Game& g, bool redraw)
{
    for (int s = 0; s < 10; ++s) {
        if (!seatInHand(g, s) || g.transferMark[s] != 0) continue;
        if (g.action[s] == kActionFold && !seatAllIn(g, s)) continue;
        if (soundOn && !redraw) {
            betting::playSound(Sound::ShowdownCard);
            g.pause(5, kOrdinaryPause);
        }
        const Card* row = s == 9 ? g.humanHand : g.seatHand[s];
        for (int c = 0; c < 5; ++c) {
            g.pause(3, kOrdinaryPause);
            if (g.flowMode == 9) continue;
            g.drawImage(cardCode(row[c]), 5 + seatColumnX(s) + 30 + 20 * c, inTopRow(s) ? 27 : kBottomBestFiveY, c);
        }
    }
}

int handNameFrame(const Game& g, int s)
{
    if (g.handStrait.kind[s] == 7) return g.handFlash.kind[s] == 9 ? 8 : 4;
    if (g.handFlash.kind[s] == 9) return g.handFlash.value[s] <= 1700 ? 5 : 8;
    const int kind = g.handBasic.kind[s];
    return kind >= 0 && kind <= 5 ? kFrameByPairsKind[kind] : 0;
}

void drawHandName(Game& g, int s)
{
    const int column = seatColumnX(s);
    const int left = (seatColumn(s) == 3 ? 55 : 54) + column;
    spriteFrame = handNameFrame(g, s);
    if (layoutOffsetX == 0) g.drawImage(picture::kHandNames, left + 29, inTopRow(s) ? 154 : 374, 0);
    else if (inTopRow(s)) g.drawImage(picture::kHandNames, left + 43, 179, 0);
    else g.drawImage(picture::kHandNames, left + 43, 342, 30);
    spriteFrame = 1;
}

void showWinnerPicture(Game& g)
{
    betting::playSound(Sound::TableWon);
    g.eraseRect(230, 340, 230, 430);
    g.drawImage(picture::kTournamentWon, 230, 250, 0);
    for (int k = 0; k < 4; ++k) g.pause(30, kEndOfHandPause);
    g.eraseRect(230, 340, 230, 430);
}

}  // namespace

void Game::settleHand()
{
    const bool redraw = flowMode == 8 || flowMode == 9;
    const bool settledBefore = handOver != 0;
    if (settledBefore && !redraw) return;
    if (!settledBefore && !redraw && opponents::loopObserver) opponents::loopObserver->handSettling(*this);

    betting::hideBetSlider();
    drawImage(picture::kEndOfHandButton, 151, 176, 0);
    handState = kHandOver;
    street = 3;
    eraseBetCaptions(*this);

    returnUncalledBet(*this);
    levelAllInBets(*this, redraw);

    allInCount = 0;
    centreImageShown = kNoCentrePicture;
    endBetting();

    // All-in seats go back into the hand for the showdown.
    if (betLevel(0) != 0) {
        allInCount = 0;
        for (int s = 0; s < 10; ++s)
            if (seatAllIn(*this, s)) ++allInCount;
        for (int s = 0; s < 10; ++s) {
            const int record = allInRecord[s].street;
            if (record == 0 || record == kCutBack) continue;
            if (!redraw) {
                if (bet[s] == 0) bet[s] = stack[s];
                toAct[9] = 0;
            }
            if (allInCount > 1) {
                allInRecord[s] = AllInRecord{0, 0};
                action[s] = kActionCall;
            }
            outOfBetting[s] = 0;
        }
    }

    int inHand = 0;
    for (int s = 0; s < 10; ++s)
        if (seatInHand(*this, s)) ++inHand;
    const bool showdown = inHand != 1;
    if (betLevel(0) != 0 && showdown)
        for (int i = 0; i < 5; ++i) drawImage(cardCode(board[i]), 446 + 22 * i, 210, i);

    allInCount = 0;
    for (Card& c : workBlock) c = noCard();

    rateShowdown(*this);
    revealHoleCards(*this, showdown);
    if (showdown) showBestFives(*this, redraw);

    if (!redraw) distributePot();

    for (int s = 0; s < 10; ++s)
        if (stack[s] == bet[s]) seatEnteredPot[s] = 0;
    int able = 0;
    for (int s = 0; s < 10; ++s) {
        if (showdown && (action[s] > kActionFold || !outOfBetting[s] || seatAllIn(*this, s))) drawHandName(*this, s);
        if (seatAble(*this, s)) ++able;
    }

    if (!settledBefore && centreImageShown != picture::kEndOfHandButton)
        drawImage(picture::kEndOfHandButton, 151, 176, 0);
    if (tournamentMode && !settledBefore) advanceTournament(able);

    handOver = 1;
    if (tournamentMode) {
        window_controls::enableLobbyMenuItem(1);
        // Under the end-of-hand button: the bottom row's cards fill the foot
        // of the window.
        drawText(151, 324, "Click INS to take a look at tournament info", 14, -5, 2);
    }

    for (int s = 0; s < 10; ++s) {
        bet[s] = 0;
        seatResult[s] = -1;
        seatEnteredPot[s] = 0;
    }
    allInPushInStreet = 0;
    drawTableMoney(0);

    if (redraw) return;
    betting::playSound(Sound::HandSettled);
    // In a tournament the shoot-out stage end and the newcomers to the human's
    // table come first; the win counts every entrant, not just this table.
    const bool won = tournamentMode ? finishTournamentHand() : humanWonTable(*this);
    if (!won) return;
    showWinnerPicture(*this);
    if (tournamentMode) endTournament("Quorvel Texas Holdem");
}
