// What a computer seat does with its verdict and plan: open, call to plan or
// raise within the raise cap when it plays; stay quiet, call or fold, or
// bluff when it is weak. The action routines carry the chosen action out.
#include <algorithm>

#include "engine/opponents/computer_turn.h"
#include "engine/table/seat_state.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

namespace opponents {

namespace {

// Turns a seat's hand values, traits, caution and plan into one table action. choosePlayAction
// goes to openPath when othersPlans is 0, and otherwise to raisePath or a call-or-fold routine;
// chooseWeakAction can end in bluffOrCheck. The paths build scores, compare them with fixed
// thresholds, and trim the seat's plan through a reference before a Game routine carries the
// action out. Bets from openPath and bluffOrCheck pass the raise cap test last. Betting, raising
// and checkOrCallHere clear toAct, which both entry points read to see whether the seat still has
// a turn.
void clampPlan(int& plan, int entry, int margin)
{
    if (plan - entry > margin) plan = entry + margin;
}

// A bet from the open or bluff path. When the street's bets have already
// reached the raise cap, the "Rise " bet it would make is not allowed: the
// seat checks or calls instead.
bool betWithinCap(Game& g, const LoopFrame& frame, SeatTurn& t, int opener)
{
    if (raiseCapReached(g, frame.cap, t.seat)) {
        checkOrCallHere(g, t);
        return false;
    }
    g.computerBet(t.seat, t.y, t.x, streetCode(), t.entryPlan);
    // Set after the bet because computerBet reads the earlier value: its plan-shrinking step runs
    // while openerState is still 0. openPath passes 1 and bluffOrCheck passes 2, and later streets
    // treat the two differently.
    g.openerState[t.seat] = opener;
    return true;
}

// Picks a step by caution band: below 3, 6, 11, 16, or the rest. Caution 7 with steps {2, 6, 12,
// 20, 40} costs 12.
int cautionPenalty(int c, const int (&steps)[5])
{
    if (c < 3) return steps[0];
    if (c < 6) return steps[1];
    if (c < 11) return steps[2];
    if (c < 16) return steps[3];
    return steps[4];
}

void openPath(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int B = valueB(g, s), S = valueS(g, s), F = valueF(g, s);
    const bool texas = gameKind == 1;
    const int bv = boardValueNow(g);
    const int BB = g.bigBlind;
    const int E = t.entryPlan;
    const int c = t.caution;
    const int A = boundedTrait(g.seatProfiles[s].aggression);
    const int Bl = boundedTrait(g.seatProfiles[s].bluff);
    const int opener = g.openerState[s];
    const int h0 = holeRank(g, s, 0), h1 = holeRank(g, s, 1);
    const int pq = g.pairQuality[s];
    const int pos = seatPosition(g, s);
    const int level = g.betLevel(0);
    const int stack = g.stack[s];
    // A reference, so each trim below changes the seat's own plan. computerBet gets no plan as an
    // argument and takes it from the seat's planned bet.
    int& plan = currentPlan(g, s);

    // Position weight: late position opens more; two pairs more still.
    int b = 0;
    // With B at 800 in position 4, b is 7 and w is 15, so the roll needs to exceed 10 on streets 0
    // and 1, and 0 on later ones.
    if (B > 699 && B < 1000) b = pos == 5 ? 9 : (pos == 4 ? 7 : pos + 2);
    int w = pos == 5 ? 5 : 2 * pos + b;

    int roll = (random(10) + 1) * A;
    if (g.raisesFaced[s] > street + 1 && B < 1299) roll = 0;
    // A street opened earlier carries on: state 1 scales the roll by 5/3, while a bluff (state 2)
    // gets a flat 8. The caution limit is 14 for game kind 1 and 7 for kind 2.
    if (opener != 0 && street >= 2 && c < 14 / gameKind) roll = opener == 2 ? 8 : roll * 5 / 3;
    if (street == 0 && ((texas && B > 202) || (!texas && B > 208))) roll = 50;
    if (street == 3 && E < 20 * BB && (B > 1300 || S > 1308 || F > 1407) && c == 0) roll = 50;
    if (street > 0 && ((S > 1310 && bv < 1300) || (F > 1410 && bv < 1410)) && c < (texas ? 12 : 15)) roll = 50;
    // Caution shrinks even the fixed 50 set above: at caution 7 it becomes 25.
    if (street > 0 && c != 0) roll = roll * 7 / (c + 7);
    // Replaces every earlier result, including a roll zeroed for raises faced. 26 beats the
    // late-street bar of 15 even without position weight, though the chip checks below can still
    // cancel it.
    if (street == 3 && c == 0) roll = 26;
    // A plan above frame.mr is cut to it, or the roll is dropped when even a big blind does not
    // fit.
    if (g.structure >= kPotLimit && roll > 15 - w && plan - E > frame.mr) {
        if (frame.mr < BB) roll = 0;
        else plan = E + frame.mr;
    }
    // The seat must keep at least a big blind after matching the level and adding its planned
    // raise.
    if (stack - BB < level + plan - E) roll = 0;
    if (g.allInCount != 0 && stack <= level + plan - E) w = 0;
    if (street > 0 && pq != 0) {
        int d = 0;
        if (texas && h0 > 10) d = 3 * totalRaisesInStreet(g) + t.p2 - 1 + (11 - h1) / 3;
        roll += (pq == 2 ? 9 : 5) - d;
    }
    if (texas && street == 0 && (h0 == 12 || (h0 == 11 && g.playersInHand < 4)))
        roll += (random(10) + Bl + 2 * h1) / 3;

    // The bar falls from 25 to 15 from street 2 on. B or F above 1599 opens even when the roll was
    // set to 0.
    const bool opens = roll != -1 && ((street <= 1 && roll > 25 - w) || (street >= 2 && roll > 15 - w) ||
                                      B > 1599 || F > 1599);
    if (opens) {
        clampPlan(plan, E, g.betLevel(1));
        betWithinCap(g, frame, t, 1);
        return;
    }
    checkOrCallHere(g, t);
}

void raisePath(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int B = valueB(g, s), S = valueS(g, s), F = valueF(g, s);
    const bool texas = gameKind == 1;
    const int bv = boardValueNow(g);
    const int BB = g.bigBlind;
    const int E = t.entryPlan;
    const int L = boundedTrait(g.seatProfiles[s].looseness);
    const int A = boundedTrait(g.seatProfiles[s].aggression);
    const int opener = g.openerState[s];
    const int h0 = holeRank(g, s, 0), h1 = holeRank(g, s, 1);
    const int pq = g.pairQuality[s];
    const int own = g.raisesInStreet[s];
    const int total = totalRaisesInStreet(g);
    const int level = g.betLevel(0);
    const int stack = g.stack[s];
    int& plan = currentPlan(g, s);
    int c = t.caution;

    // ml has two jobs: here it is the largest margin the plan may keep, and later it is the will
    // to raise. rl is the pull towards calling, with -1 and 101 as special marks.
    int ml = g.betLevel(1);
    int rl = B < t.lastDraw ? (random(10) + 1) * (10 - L) : 0;
    if (g.raisesFaced[s] > street + 1 && B < 1299 && (B < 600 || street > 0)) ml = 0;
    // Clamping comes before the adjustments below, so later changes to ml affect the choice
    // between calling and raising, not this margin. If ml was just zeroed, the plan falls back to
    // the entry amount.
    clampPlan(plan, E, ml);
    if (street == 0 && ((texas && B > 199) || (!texas && B > 207))) {
        rl = 0;
        ml = 50;
    }
    if (street == 3 && E < 20 * BB && B > 1300 && c == 0) {
        rl = 0;
        ml = 70;
    }
    if (street < 3 && B > 1300 && c == 0) {
        rl = 0;
        ml = 70;
    }
    if (street > 0 && c != 0) {
        c = std::max(0, c - random(5));
        ml -= cautionPenalty(c, {2, 6, 12, 20, 40});
        if (street == 3 && c > 4 && random(3) == 1) ml = 0;
    }
    // Each raise already made in the street weakens the next: 70 becomes 40 after three and 30
    // after four, just under the 31 needed to raise.
    ml = (7 - own) * ml / 7;
    if (g.structure >= kPotLimit && plan - E > frame.mr) {
        if (frame.mr < BB) ml = 0;
        else plan = E + frame.mr;
    }
    if (stack - BB < level + plan - E) ml = 0;
    if (g.allInCount != 0 && stack <= level + plan - E) ml = 0;
    if (gameKind == 2 && frame.cap == 999 && random(10) < 3 * own) rl = 100;

    // Drawing hands before the flop: suited or connected cards.
    if (texas && street == 0 && (F > 499 || S > 399)) {
        int k = 0;
        for (int j = 0; j < 10; ++j)
            if (g.action[j] > kActionCheck) ++k;
        // With fewer than two such seats k goes negative and adds to the score, which is why
        // two-handed play resets it to 0.
        k -= 2;
        if (g.playersInHand == 2) k = 0;
        int a = random(5) + A;
        const int r1 = g.seatHand[s][1].rank;
        if (S == 412) a += F < 500 ? 3 : (r1 < 9 ? 4 : 9);
        else if (S == 411) a += F < 500 ? -1 : (r1 < 9 ? 1 : 4);
        else if (F > 499) a += S < 400 ? 1 : 4;
        a = a - 3 * k + 2 * pq;
        // -1 lifts the rule below that makes a hand with B under 200 call before the flop. With
        // random(5) giving 3, A 6, S 412, F 500, r1 9, k 1 and pq 0, a is 9 + 9 - 3 = 15, enough
        // to raise.
        if (a > 11) rl = -1;
    }

    // Once an all-in has happened, a raise needs a seat able to answer it; otherwise the test
    // below chooses the call.
    bool someoneCanBet = false;
    for (int k = 0; k < 10; ++k)
        if (k != s && g.outOfBetting[k] == 0 && !seatAllIn(g, k)) someoneCanBet = true;

    if (texas && street > 0 && pq != 0) {
        int d = 0;
        if (h0 > 10) {
            d = 4 * total + t.p2 + (10 - h1);
            if (h0 == 11) d += 2;
        }
        rl += (pq == 2 ? 9 : 5) - d;
    }
    // A hand less than 200 above the board's own value owes most of its strength to shared cards,
    // so it calls.
    if (street >= 2 && B - bv < 200 && S - bv < 200 && F - bv < 200 && (opener == 0 || own != 0)) rl = 100;

    // -1 here and 101 below force a call even in Texas before the flop, where the ordinary ml and
    // rl thresholds are ignored.
    if (frame.cap == 4 && total > 3) ml = -1;
    if (own >= frame.cap) rl = 101;
    if (frame.cap == 999 && random(10) < 4 * own) rl = 100;

    const bool texasPreflop = texas && street == 0;
    const bool calls = ((ml < 31 || rl > 32) && !texasPreflop) || ml == -1 || rl == 101 ||
                       (gameKind != 2 && street == 0 && B < 200 && rl != -1) ||
                       (!someoneCanBet && (g.allInPushInStreet != 0 || g.allInCount != 0 || g.allInHappened != 0));
    if (calls) g.computerCallOrFoldByValue(s, t.y, t.x, E);
    else g.computerRaise(s, t.y, t.x, 0, E);
}

// The strength of the other seats that the bluff has to get past.
int othersStrength(const Game& g, int s)
{
    // Each seat adds one weight, its strongest class first: one flush and one seat with B at 250
    // give 24 + 2 = 26.
    int sum = 0;
    for (int k = 0; k < 10; ++k) {
        if (k == s) continue;
        const int bk = g.handBasic.value[k], sk = g.handStrait.value[k], fk = g.handFlash.value[k];
        if (!(bk > 200 || fk > 1000 || sk > 1000)) continue;
        if (fk > 1000) sum += 24;
        else if (sk > 1000) sum += 23;
        else if (bk > 400) sum += 10;
        else if (bk > 300) sum += 5;
        else sum += 2;
    }
    return sum;
}

// Bluffs when bluff trait times a random factor, less caution, plus position squared, less the
// others' strength, exceeds 60 and more than 80 chips remain. Trait 6, factor 8, position 5 and
// opposing strength 2 give 48 + 25 - 2 = 71.
void bluffOrCheck(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int Bl = boundedTrait(g.seatProfiles[s].bluff);
    const int E = t.entryPlan;
    const double u = t.unit;
    const int pos = seatPosition(g, s);
    const int d = pos * pos - othersStrength(g, s);
    const int m = random(10) + 1;
    int b = Bl * m;
    if (street > 0 && t.caution != 0) b -= cautionPenalty(t.caution, {3, 7, 16, 38, 60});
    if (!(b + d > 60 && g.stack[s] - g.bet[s] > 80)) {
        g.computerCheckOrCall(s, t.y, t.x, E);
        return;
    }
    const int r = random(5);
    int& plan = currentPlan(g, s);
    // Uses the product before the caution cut. A low one bets a few tens above the entry; a higher
    // one bets a multiple of the unit, larger from street 2 on.
    if (Bl * m <= 30) {
        plan = E + 10 * r + 10;
    } else {
        const int k = street <= 1 ? (r < 2 ? 3 : (r < 4 ? 5 : 10)) : (r < 2 ? 5 : (r < 4 ? 10 : 14));
        plan = planChips(E + k * u);
    }
    clampPlan(plan, E, g.betLevel(1));
    betWithinCap(g, frame, t, 2);
}

}  // namespace

// A cap of 4 counts the whole table's raises, so four by others stop a seat that has made none.
// Any cap also limits the seat's own raises.
bool raiseCapReached(const Game& g, int cap, int seat)
{
    if (cap == 4 && totalRaisesInStreet(g) > 3) return true;
    return g.raisesInStreet[seat] >= cap;
}

void checkOrCallHere(Game& g, SeatTurn& t)
{
    const int s = t.seat;
    const int level = g.betLevel(0);
    // A seat whose bet is below the level owes chips even when no bet was
    // recorded in the street (a short stack's all-in can raise the level).
    const bool owes = g.bet[s] < level;
    const bool calling = g.betMadeInStreet != 0 || owes;
    g.drawImage(picture::kLabelPlate, t.x - 12, t.y - 7, 0);
    // spriteFrame selects the label cell for the next drawImage: 6 all-in, 2 call, 3 check. It
    // goes back to 1 right after.
    spriteFrame = g.allInRecord[s].share != 0 ? 6 : (calling ? 2 : 3);
    g.drawImage(picture::kActionLabels, t.x + 15, t.y - 4, 0);
    spriteFrame = 1;
    // The stack includes chips already bet, so a level at or above it takes the whole stack as the
    // bet.
    if (level >= g.stack[s]) {
        g.allInCount += 1;
        g.bet[s] = g.stack[s];
        g.markAllIn(s);
        g.lastComputerAction = kActionFold;
    } else {
        g.lastComputerAction = kActionCheck;
        g.action[s] = kActionCheck;
        if (calling) {
            g.action[s] = kActionCall;
            g.bet[s] = level;
            if (owes && g.betMadeInStreet == 0) g.lastComputerAction = kActionCall;
        }
    }
    g.toAct[s] = 0;
    // A zero plan matters later: from street 2 on, choosePlayAction does not open with one.
    currentPlan(g, s) = 0;
}

void choosePlayAction(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int plan = currentPlan(g, s);
    if (t.othersPlans == 0 && (street <= 1 || plan != 0)) {
        openPath(g, frame, t);
        return;
    }
    // The plan adds nothing to the entry amount, so there is nothing to raise by.
    if (plan - t.entryPlan < 1) {
        if (t.othersPlans == 0) g.computerCheckOrCall(s, t.y, t.x, t.entryPlan);
        else g.computerCallOrFoldByValue(s, t.y, t.x, t.entryPlan);
        return;
    }
    if (g.toAct[s] != 0) raisePath(g, frame, t);
}

void chooseWeakAction(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int B = valueB(g, s), S = valueS(g, s), F = valueF(g, s);
    const int E = t.entryPlan;
    const int init = g.initialStake;
    // The line rises with the street: 249, 299, 349 for game kind 1 and 599, 669, 739 otherwise.
    const int line = gameKind == 1 ? 50 * (street - 1) + 249 : 70 * (street - 1) + 599;
    const bool aboveLine = street > 0 && B > line;

    if (!aboveLine && ((B < 200 && F < 200 && S < 200) || street >= 2)) {
        if (t.othersPlans == 0) g.computerCheckOrCall(s, t.y, t.x, E);
        else g.computerCallOrFoldByChance(s, t.y, t.x, E);
        return;
    }

    if (B < 499 && ((F < 400 && S < 400) || street >= 2)) {
        if (t.othersPlans == 0) {
            bluffOrCheck(g, frame, t);
        } else if ((g.lastRaiseAmount != 0 && g.betMadeInStreet != 0) || street == 0) {
            // Small opposing plans are judged by hand value, larger ones by chance. With an
            // initial stake of 3000 the split is at 100 here and 300 in the second chance below.
            if (t.othersPlans < init / 30) g.computerCallOrFoldByValue(s, t.y, t.x, E);
            else g.computerCallOrFoldByChance(s, t.y, t.x, E);
        } else {
            g.computerCheckOrCall(s, t.y, t.x, E);
        }
    }

    // Second chance for a seat that has not acted yet.
    if (g.toAct[s] == 1 || g.action[s] == kActionNone) {
        // Also reached by hands that skipped the block above, such as B at 499 or more.
        if (t.othersPlans == 0) g.computerCheckOrCall(s, t.y, t.x, E);
        else if (t.othersPlans < init / 10) g.computerCallOrFoldByValue(s, t.y, t.x, E);
        else g.computerCallOrFoldByChance(s, t.y, t.x, E);
    }
}

}  // namespace opponents
