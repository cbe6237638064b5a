/*
 * Turns the state of the table into integers that the computer players weigh: how heavily the
 * rivals bet, how threatening the board is, what a hand is worth beyond the board, and an even bet
 * size. The methods work from the shared table arrays and do not call one another. Only
 * boardDiscount changes state, overwriting the seat's basic hand value, so a danger score taken
 * after it can differ from one taken before.
 */
#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"

namespace {

// Board value of the current street (0 pre-flop).
int streetBoardValue(const Game& g)
{
    return street >= 1 && street <= 3 ? g.boardValue[street - 1] : 0;
}

}  // namespace

// Weighs the rivals' actions, then scales the sum, truncating at each step. On the flop, with no
// own bet, one raiser, one caller, three in the hand and an average stack of ten levels, 30
// becomes 15, 22, 7, 4 and finally 5.
int Game::bettingPressure(int seat)
{
    int n = 1;
    int p = 0;
    for (int k = 0; k < 10; ++k) {
        if (k == seat) continue;
        if (outOfBetting[k] != 0 && allInRecord[k].street == 0) continue;
        ++n;
        if (action[k] == kActionCall) {
            p += 6;
        } else if (action[k] == kActionBet || action[k] == kActionRaise) {
            // A blind that has not raised weighs little.
            p += (street == 0 && plannedBetEarly[k] <= bigBlind) ? 5 : 24;
        } else if (toAct[k] == 1) {
            p += 3;
        }
    }
    p /= 2;

    const int level = betLevel(0);
    const int r = level > 0 ? averageStack / level : 28;
    if (averageStack < level || r < 2) p *= 4;
    else if (r <= 3) p *= 3;
    else if (r <= 6) p *= 2;
    else if (r <= 11) p = 3 * p / 2;
    else if (r <= 27) { /* unchanged */ }
    else p = 2 * p / 3;

    switch (playersInHand) {
    case 2: p /= 5; break;
    case 3: p /= 3; break;
    case 4:
    case 5: p /= 2; break;
    case 6:
    case 7:
    case 8: p = 2 * p / 3; break;
    default: break;
    }

    if (n == 2) p /= 3;
    else if (n == 3) p = 2 * p / 3;

    const int b = bet[seat];
    const int t = stack[seat];
    if (b == 0) {
        p = 5 * p / 4;
    } else {
        const int q = t / b;
        if (q == 1) {
            p /= 2;
        } else if (q > 2) {
            if (level == b) {
                p = 5 * p / 4;
            } else {
                // m counts how often the chips behind cover the amount still missing: bet 100,
                // stack 500 and level 300 give 2, which doubles p.
                const int m = level > b ? (t - b) / (level - b) : 4;
                if (m < 3) p *= 2;
                else if (m == 3) p = 3 * p / 2;
                else p = 4 * p / 3;
            }
        }
    }
    return p;
}

int Game::dangerScore(int seat)
{
    const int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];

    int g = 0;
    // The code packs two decimal digits per street: 51216 gives 5 on the flop, 12 on the turn and
    // 16 on the river, so d becomes 3, 8 or 10.
    if (street == 1) g = boardStraightCode / 10000;
    else if (street == 2) g = (boardStraightCode % 10000) / 100;
    else if (street == 3) g = boardStraightCode % 100;

    int d = 0;
    if (g >= 16) d = 10;
    else if (g >= 12) d = 8;
    else if (g >= 8) d = 5;
    else if (g >= 5) d = 3;
    else if (g >= 1) d = 1;

    if (B > 1300 || F > 1300) d = 0;
    if (S > 1300) d /= 3;

    // Suits of the cards shown on this street.
    int suitCount[4] = {};
    // Before the flop this gives 2, too few cards for the three-of-a-suit test below, so no flush
    // danger arises.
    const int shown = std::clamp(street + 2, 0, 5);
    for (int i = 0; i < shown; ++i) {
        const int suit = board[i].suit;
        if (suit >= 0 && suit < 4) ++suitCount[suit];
    }
    int f = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (suitCount[suit] >= 3) {
            f = suit;
            break;
        }
    }
    if (f >= 0) {
        const int c = suitCount[f];
        const Card* hole = holeCards[seat];
        const auto bigOfSuit = [f](const Card& card) { return card.suit == f && card.rank >= 10; };
        if (gameKind == 1) {
            if (c == 3 && !(hole[0].suit == f && hole[1].suit == f)) d += 5;
            if ((c == 4 || c == 5) && !bigOfSuit(hole[0]) && !bigOfSuit(hole[1])) d += c == 4 ? 8 : 10;
        } else {
            int m = 0;
            bool big = false;
            for (int i = 0; i < 4; ++i) {
                if (hole[i].suit == f) ++m;
                if (bigOfSuit(hole[i])) big = true;
            }
            if (m < 2 || !big) d += c == 3 ? 8 : (c == 4 ? 14 : 17);
        }
    }

    if (F > 1400) d /= 3;
    if (B > 1400) d = 0;

    const int mine = std::max({B, S, F});
    // Adds up the margins of all stronger seats still in the betting: 500 against 900 and 1100
    // gives 1000, which raises d by 5.
    int excess = 0;
    for (int k = 0; k < 10; ++k) {
        if (k == seat || outOfBetting[k] != 0) continue;
        int v = handBasic.value[k];
        if (handStrait.value[k] > v && handStrait.value[k] > 700) v = handStrait.value[k];
        if (handFlash.value[k] > v && handFlash.value[k] > 700) v = handFlash.value[k];
        if (v > mine) excess += v - mine;
    }
    if (excess == 0) d = B <= 1300 ? d / 3 : 0;
    else d += excess <= 2000 ? excess / 200 : 10;
    return d;
}

// The discounted value is stored, so a second call without a fresh rating subtracts again: on the
// flop, 350 over a board value of 300 becomes 50, then -250.
int Game::boardDiscount(int seat)
{
    int B = handBasic.value[seat];
    const int bv = streetBoardValue(*this);
    if (street == 0 || bv < 200) return B;

    if (gameKind == 1) {
        const int h0 = holeCards[seat][0].rank;
        const int h1 = holeCards[seat][1].rank;
        if (street == 3 && B - bv < 100 && h0 != h1 && h0 <= 10 && h1 <= 10) B = 0;
    } else if (street >= 2) {
        if (B < 800 || (B < 900 && bv >= 400) || (B < 1000 && bv >= 600)) B = 0;
        if (B < 1000 && bv >= 700) B = 0;
        if (B < 1299 && bv >= 1000 && bv < 1299) B = 0;
    }
    if (B != 0 && B - bv < 200) B -= bv;
    handBasic.value[seat] = B;
    return B;
}

// The result is a multiple of 50 and at least 50, even for zero or negative input. From 500 on it
// rounds up sooner: 240 becomes 200, but 540 becomes 550.
int Game::roundBet(int amount)
{
    const int m = amount % 100;
    const int h = amount - m;
    if (amount < 50) return 50;
    if (amount < 150) return 100;
    if (amount < 180) return 150;
    if (amount < 200) return 200;
    if (amount < 500) return m <= 49 ? h : (m <= 79 ? h + 50 : h + 100);
    return m <= 20 ? h : (m <= 79 ? h + 50 : h + 100);
}
