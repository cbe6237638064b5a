#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "engine/opponents/bet_sizing.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/action_drawing.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

using namespace action_drawing;

int bandBetAmount(int d)
{
    if (d >= 70 && d <= 125) return 100;
    if (d >= 126 && d <= 170) return 150;
    if (d >= 171 && d <= 4999) return (d / 100) * 100;
    if (d >= 5000) return (d / 1000) * 1000;
    return d;
}

namespace {

// a x b / c in 64 bits, so tournament blinds and stacks cannot overflow;
// the same result as the 32-bit form wherever that fits.
int scaled(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0) return 0;
    const std::int64_t v = a * b / c;
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

int scaled3(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d)
{
    if (d == 0) return 0;
    const std::int64_t v = a * b * c / d;
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

int currentBoardValue(const Game& g) { return street >= 1 && street <= 3 ? g.boardValue[street - 1] : 0; }

int bandedPlan(int P, int E) { return E + bandBetAmount(P - E); }

void writeAmount(Game& g, int seat, int amount) { std::snprintf(g.seatAmountText[seat], sizeof g.seatAmountText[seat], "%d", amount); }

}  // namespace

// The seat's own hand, or 0 when a live opponent holds a better one. `opening`
// selects the bet's form (only made straights and flushes count).
static int bestHandAtTable(Game& g, int seat, bool opening)
{
    const int B = g.handBasic.value[seat];
    const int S = g.handStrait.value[seat];
    const int F = g.handFlash.value[seat];
    int own = B;
    if (S > 1000) own = S;
    if (opening ? F > 1000 : F > own) own = F;
    for (int k = 0; k < 10; ++k) {
        if (g.outOfBetting[k] != 0) continue;
        if (g.allInRecord[k].street != 0 && g.bet[k] <= g.bet[seat]) continue;
        const int bk = g.handBasic.value[k];
        const int sk = g.handStrait.value[k];
        const int fk = g.handFlash.value[k];
        const bool better = opening ? (bk > own || (sk > 1000 && sk > own) || (fk > 1000 && fk > own))
                                    : (bk > own || sk > own || fk > own);
        if (better) return 0;
    }
    return own;
}

// A seat with nothing behind is never sized: it is all-in, counts no raise
// and gives nobody a new turn.
static bool settleSeatWithNothingBehind(Game& g, int seat)
{
    if (g.stack[seat] - g.bet[seat] > 0) return false;
    const bool newAllIn = g.allInRecord[seat].street == 0;
    g.bet[seat] = g.stack[seat];
    g.markAllIn(seat);
    if (newAllIn) ++g.allInCount;
    g.outOfBetting[seat] = 1;
    g.action[seat] = kActionFold;
    g.toAct[seat] = 0;
    g.lastComputerAction = kActionFold;
    if (g.bet[seat] != 0) g.lastBet[seat] = g.bet[seat];
    return true;
}

// The all-in push: true when the seat should push rather than bet the plan.
static bool pushesAllIn(const Game& g, int seat, int q, int raisesBefore, int L, int lvl1, bool potClause)
{
    const int stackNow = g.stack[seat];
    const int behind = stackNow - g.bet[seat];
    const int part = stackNow / L;
    const bool trap = q - street + 3 * raisesBefore < 0 && street != 0 && g.allInCount == 0 && g.structure == kNoLimit &&
                      part < behind && part < lvl1 && behind - lvl1 < part;
    return trap || g.bet[seat] / behind > 2 || (potClause && g.pot / behind > 4);
}

// Whether going all-in keeps within what the structure lets one bet add over
// the level: the fixed size under Limit, the largest raise under Pot Limit.
static bool allInWithinStructure(const Game& g, int seat, int level, int limitSize, int max)
{
    const int increment = g.stack[seat] - level;
    if (g.structure == kLimit) return increment <= limitSize;
    if (g.structure == kPotLimit) return increment <= max;
    return true;
}

// The plan taken to the amount bands (Limit plans and a plan of the largest
// raise keep their amount), then never above the Pot Limit maximum, and never
// more than the seat has.
static int bandAndClampPlan(const Game& g, int seat, int P, int E, int max, int level)
{
    if (g.structure != kLimit && P != E + max) {
        P = bandedPlan(P, E);
        if (g.maxRemaining <= g.stack[seat] && P < g.maxRemaining && P / (g.maxRemaining - P) > 12) P = g.maxRemaining;
    }
    if (g.structure == kPotLimit && P - E > max) P = E + max;
    const int room = std::max(0, g.stack[seat] - level);
    if (P - E > room) P = E + room;
    return P;
}

// The plan rounded, kept within the largest raise and at least a big blind.
static int roundPlan(Game& g, int P, int E, int max)
{
    P = g.roundBet(P);
    if (P - E > max) P = E + max;
    if (P - E < g.bigBlind) P = E + g.bigBlind;
    return P;
}

// A plan too small for the seat's chips or the pot.
static bool planIsSmall(const Game& g, int seat, int P, int E)
{
    return P > E && (g.bet[seat] / (P - E) > 4 || g.pot / (P - E) > 10);
}

// A strong hand or a small plan may grow the plan: to the largest raise, or
// by a share of the average stack.
static void growPlan(Game& g, int seat, int& P, int E, int own, int max)
{
    if (own == 0 && !planIsSmall(g, seat, P, E)) return;
    const int avg = g.averageStack;
    const int init = g.initialStake;
    const int v = random(8) + tacticPosition / 2;
    if (v < 8) {
        const int w = v / 2;
        P = w == 2 ? E + max : (w == 1 ? scaled3(P, avg, 3, init) : scaled3(P, 2, avg, init));
    }
}

// The push's flags. Limit bets come in one size: the push bets the fixed size
// (a seat that cannot cover it goes all-in later).
static void planAllInPush(Game& g, int seat, int& P, int E, int limitSize, int lvl1)
{
    g.allInPushInStreet = 1;
    g.seatEnteredPot[seat] += 1;
    P = g.structure == kLimit ? E + limitSize : E + std::min(lvl1, g.stack[seat] - g.bet[seat]);
}

// Under Pot Limit and No Limit a raise that leaves the seat chips behind is
// at least a big blind (the largest raise can come out smaller, bounded by
// the shortest stack still betting): a smaller one becomes one big blind
// when the seat has it (Pot Limit always allows a big blind), else nothing
// (the seat calls).
static int raiseAtLeastABigBlind(const Game& g, int seat, int level, int a)
{
    if (g.structure == kLimit || a <= 0 || a >= g.bigBlind || level + a >= g.stack[seat]) return a;
    return g.stack[seat] - level >= g.bigBlind ? g.bigBlind : 0;
}

// A bet or raise that comes to nothing is carried out as a call (or a check
// when the seat owes nothing); its bet already stands at the level.
static void carryOutAsCheckOrCall(Game& g, int seat, int x, int y, bool call)
{
    drawLabelPlate(g, x, y);
    g.drawSeatBetChips(x - 12, y - 7, seat);
    g.labelSeat = seat;
    drawLabel(g, call ? kCallCell : kCheckCell, x + 10, y);
    g.action[seat] = call ? kActionCall : kActionCheck;
    g.lastComputerAction = call ? kActionCall : kActionCheck;
    if (g.bet[seat] != 0) g.lastBet[seat] = g.bet[seat];
    g.toAct[seat] = 0;
    g.drawSeatPanel(seat);
}

// The seat goes all-in for no more than the level: a call for all it has,
// neither a bet nor a raise. It counts no raise and changes nobody's turn;
// whoever owes chips owed them before.
static bool allInWithoutLifting(const Game& g, int seat, int level)
{
    return g.bet[seat] >= g.stack[seat] && g.stack[seat] <= level;
}

static void carryOutAllInCall(Game& g, int seat, int x, int y)
{
    g.bet[seat] = g.stack[seat];
    drawLabelPlate(g, x, y);
    g.drawSeatBetChips(x - 12, y - 7, seat);
    g.labelSeat = seat;
    drawLabel(g, kAllInCell, x + 10, y);
    g.markAllIn(seat);
    ++g.allInCount;
    g.lastComputerAction = kActionFold;
    g.lastBet[seat] = g.bet[seat];
    g.toAct[seat] = 0;
    g.drawSeatPanel(seat);
}

// A short remainder goes in too, unless that would take the bet beyond the
// structure's size.
static void addShortRemainder(Game& g, int seat, int& P, int E, int& a, int level, int limitSize, int max)
{
    const int behind = g.stack[seat] - g.bet[seat];
    if (behind > 0 && behind < 2 * g.bigBlind && allInWithinStructure(g, seat, level, limitSize, max)) {
        P += behind;
        a = ((P - E) / 10) * 10;
        g.lastRaiseAmount = a;
        g.bet[seat] = g.stack[seat];
    }
}

void Game::computerBet(int seat, int /*x*/, int /*y*/, int /*mode*/, int E)
{
    if (settleSeatWithNothingBehind(*this, seat)) return;
    const int x = labelX(seat);
    const int y = labelY(seat);
    const int p = tacticPosition;
    const int BB = bigBlind;
    const int avg = averageStack;
    const int init = initialStake;
    const int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];
    const int bv = currentBoardValue(*this);
    const int own = bestHandAtTable(*this, seat, true);
    const int max = maxRaise(seat);
    const int level = betLevel(0);
    const int lvl1 = betLevel(1);
    int& P = street < 2 ? plannedBetEarly[seat] : plannedBetLate[seat];

    const bool opening = betMadeInStreet == 0;
    betMadeInStreet = 1;
    const int limitSize = street < 2 ? BB : 2 * BB;

    if (structure == kLimit) {
        P = E + limitSize;
    } else {
        const bool gate = scaled3(BB, 8, avg, init) < P - E && openerState[seat] == 0 &&
                          bet[seat] < scaled3(BB, avg, 6, init) && pot < scaled3(BB, avg, 15, init);
        if (street < 2) {
            if (gate) {
                int v = random(9) + p / 3;
                if ((street > 0 && B - boardValue[0] > 100) || (street == 0 && B > 500) || (F > 1000 && S > 1000))
                    v = p < 4 ? v * 4 / 3 : (p < 7 ? v * 3 / 2 : v * 2);
                if (v < 9) {
                    const int w = v / 2;
                    P = E + (w == 2 ? scaled3(2, BB, avg, init) : w == 1 ? scaled3(3, BB, avg, init) : scaled(BB, avg, init));
                }
            }
            if (p > 1 && (own != 0 || planIsSmall(*this, seat, P, E))) {
                const int v = random(8) + (18 - p) / 2;
                if (v < 8) {
                    const int w = v / 2;
                    P = w == 2 ? E + max : (w == 1 ? P * 3 : P * 2);
                }
            }
        } else {
            if (gate) {
                int v = random(8) + p / 2;
                if (B - bv > 200 || F > 1000 || S > 1000)
                    v = p < 4 ? v * 4 / 3 : (p < 7 ? v * 3 / 2 : v * 2);
                if (v < 8) {
                    const int w = v / 2;
                    P = E + (w == 2 ? scaled3(2, BB, avg, init) : w == 1 ? scaled3(3, BB, avg, init) : scaled(BB, avg, init));
                }
            }
            growPlan(*this, seat, P, E, own, max);
        }
        P = roundPlan(*this, P, E, max);
        if (P - E > 100 && P - E + 100 < max) P = E + ((P - E) / 100) * 100 + 100;
    }

    const int q = p < 2 ? 30 : random((34 - p) / 2);
    if (pushesAllIn(*this, seat, q, raisesInStreet[seat], 20, lvl1, true))
        planAllInPush(*this, seat, P, E, limitSize, lvl1);

    // Carrying the bet out.
    drawImage(picture::kCallButton, 250, 200, 0);
    const int betBefore = bet[seat];
    bet[seat] = level;
    P = bandAndClampPlan(*this, seat, P, E, max, level);
    if (stack[seat] - bet[seat] >= BB && P - E < BB) P = E + BB;
    int a = raiseAtLeastABigBlind(*this, seat, level, ((P - E) / 10) * 10);
    bet[seat] += a;
    lastRaiseAmount = a;
    actionPause(*this, 7);
    addShortRemainder(*this, seat, P, E, a, level, limitSize, max);
    if (a == 0 && bet[seat] < stack[seat]) {
        // Nothing to bet: the seat checks, or calls what it owes.
        betMadeInStreet = opening ? 0 : 1;
        carryOutAsCheckOrCall(*this, seat, x, y, betBefore < level);
        return;
    }
    if (allInWithoutLifting(*this, seat, level)) {
        betMadeInStreet = opening ? 0 : 1;
        carryOutAllInCall(*this, seat, x, y);
        return;
    }
    if (bet[seat] >= stack[seat]) {
        allInPushInStreet = 1;
        seatEnteredPot[seat] = 1;
    }
    writeAmount(*this, seat, a);
    raisesInStreet[seat] += 1;
    drawImage(picture::kCallButton, 250, 200, 0);

    drawSeatBetChips(x - 12, y - 7, seat);
    labelSeat = seat;
    drawSeatPanel(seat);

    if (seatEnteredPot[seat] == 0 || bet[seat] < stack[seat]) {
        const int cellX = a < 10000 ? x + 1 : x - 5;
        if (opening) drawLabel(*this, kBetCell, cellX, y);
        else if (a > 0) drawLabel(*this, kRaiseCell, cellX, y);
        const int digitsX = a < 1000 ? x + 41 : a < 10000 ? x + 38 : a < 100000 ? x + 36 : x + 34;
        drawNumber(a, opening ? picture::kBetDigits : picture::kRaiseDigits, digitsX, y - 4, 7);
    } else {
        drawLabel(*this, kAllInCell, x + 12, y);
        allInHappened = 1;
    }

    if (action[seat] < kActionCall) ++enteredPot;
    if (bet[seat] < stack[seat]) {
        lastComputerAction = kActionBet;
        action[seat] = kActionBet;
    } else {
        ++allInCount;
        bet[seat] = stack[seat];
        markAllIn(seat);
        lastComputerAction = kActionFold;
    }
    lastActorSeat = seat;
    // The seat panel took the bet before the all-in settled it: keep the last
    // bet at the final one, so nobody is asked to match chips never put in.
    lastBet[seat] = bet[seat];

    for (int k = 0; k < 10; ++k) {
        if (k != seat && outOfBetting[k] == 0) toAct[k] = 1;
    }
    toAct[seat] = 0;

    if (street == 3) {
        drawTableMoney(0);
        actionPause(*this, 5);
    }
}

void Game::computerRaise(int seat, int /*x*/, int /*y*/, int mode, int E)
{
    if (settleSeatWithNothingBehind(*this, seat)) return;
    const int x = labelX(seat);
    const int y = labelY(seat);
    const int BB = bigBlind;
    const int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];
    const int bv = currentBoardValue(*this);
    const int own = bestHandAtTable(*this, seat, false);
    const int max = maxRaise(seat);
    const int level = betLevel(0);
    const int lvl1 = betLevel(1);
    int& P = street < 2 ? plannedBetEarly[seat] : plannedBetLate[seat];

    // Kept for a raise that comes to nothing and is carried out as a call.
    const int actorBefore = lastActorSeat;
    const int betMadeBefore = betMadeInStreet;
    char amountTextBefore[sizeof seatAmountText[0]];
    std::snprintf(amountTextBefore, sizeof amountTextBefore, "%s", seatAmountText[seat]);

    if (E < BB) E = 0;
    lastActorSeat = seat;
    raisesInStreet[seat] += 1;
    betMadeInStreet = 1;
    const int raisesBefore = raisesInStreet[seat] - 1;
    const int limitSize = street < 2 ? BB : 2 * BB;

    const bool gate = 6 * BB < P - E && openerState[seat] == 0;
    if (street < 2) {
        if (gate) {
            int v = random(12);
            if ((street > 0 && B - boardValue[0] > 100) || (street == 0 && B > 500) || (F > 1000 && S > 1000)) v *= 2;
            if (v < 8) {
                const int w = v / 2;
                P = E + (w == 2 ? 2 * BB : w == 1 ? 3 * BB : BB);
            }
        }
    } else {
        if (gate) {
            int v = random(12);
            if (B - bv > 200 || F > 1000 || S > 1000) v *= 2;
            if (v < 7) {
                const int w = v / 2;
                P = E + (w == 2 ? 2 * BB : w == 1 ? 3 * BB : BB);
            }
        }
        int raisesAll = 0;
        for (int k = 0; k < 10; ++k) raisesAll += raisesInStreet[k];
        if (raisesAll > 1) {
            const int r = random(12);
            if (r < 8) P = E + max;
        }
    }
    growPlan(*this, seat, P, E, own, max);
    P = roundPlan(*this, P, E, max);
    if (structure == kLimit) P = E + limitSize;

    const int q = random(12);
    if (pushesAllIn(*this, seat, q, raisesBefore, 10, lvl1, structure == kNoLimit))
        planAllInPush(*this, seat, P, E, limitSize, lvl1);

    // Carrying the raise out.
    drawImage(picture::kCallButton, 250, 200, 0);
    actionPause(*this, 10);
    P = bandAndClampPlan(*this, seat, P, E, max, level);
    int a = raiseAtLeastABigBlind(*this, seat, level, ((P - E) / 10) * 10);
    P = E + a;
    bet[seat] = level + a;
    lastRaiseAmount = a;
    addShortRemainder(*this, seat, P, E, a, level, limitSize, max);

    // The short-stack raise goes all-in (under Limit and Pot Limit while that
    // stays within the size).
    const bool shortStackAllIn = mode == 1 && allInWithinStructure(*this, seat, level, limitSize, max);
    if (!shortStackAllIn && a == 0 && bet[seat] < stack[seat]) {
        // Nothing to raise by: the seat calls.
        raisesInStreet[seat] -= 1;
        lastActorSeat = actorBefore;
        betMadeInStreet = betMadeBefore;
        carryOutAsCheckOrCall(*this, seat, x, y, true);
        return;
    }

    writeAmount(*this, seat, a);
    drawLabelPlate(*this, x, y);
    if (shortStackAllIn) {
        // The amount text keeps the amount written above.
        P += stack[seat] - bet[seat];
        a = ((P - E) / 10) * 10;
        lastRaiseAmount = a;
        bet[seat] = stack[seat];
    }
    if (allInWithoutLifting(*this, seat, level)) {
        raisesInStreet[seat] -= 1;
        lastActorSeat = actorBefore;
        betMadeInStreet = betMadeBefore;
        std::snprintf(seatAmountText[seat], sizeof seatAmountText[seat], "%s", amountTextBefore);
        carryOutAllInCall(*this, seat, x, y);
        return;
    }
    if (bet[seat] >= stack[seat]) {
        bet[seat] = stack[seat];
        markAllIn(seat);
        ++allInCount;
    }

    drawSeatBetChips(x - 12, y - 7, seat);
    labelSeat = seat;
    if (a > 0) {
        if (bet[seat] < stack[seat]) {
            drawLabel(*this, kRaiseCell, a > 9999 ? x - 4 : x, y);
            const int digitsX = a < 1000 ? x + 39 : a < 10000 ? x + 35 : a < 100000 ? x + 31 : x + 26;
            drawNumber(a, picture::kRaiseDigits, digitsX, y - 4, 7);
        } else {
            drawLabel(*this, kAllInCell, x + 10, y);
        }
    }

    lastComputerAction = kActionRaise;
    action[seat] = kActionRaise;
    lastBet[seat] = bet[seat];

    for (int k = 0; k < 10; ++k) {
        if (k != seat && outOfBetting[k] == 0) {
            toAct[k] = 1;
            raisesFaced[k] += 1;
        }
    }
    toAct[seat] = 0;
    drawSeatPanel(seat);
}
