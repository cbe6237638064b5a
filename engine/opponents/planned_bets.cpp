// The total bet level a computer seat in PLAY means to reach in the street:
// grown by tiers of the bet unit, overridden by random draws, trimmed, capped
// for short stacks, fixed in Limit, plus the continuation bet of an opener and
// the pre-flop entry test.
#include <algorithm>

#include "engine/opponents/computer_turn.h"

namespace opponents {

namespace {

// Multipliers of the bet unit taken by the random override, by draw 0..6.
constexpr int kEarlyOverride[7] = {2, 5, 8, 10, 14, 20, 3};
constexpr int kLateOverride[7] = {2, 5, 14, 8, 10, 3, 20};

int openerBoost(int r) { return r < 4 ? 5 : (r < 7 ? 10 : 14); }

void planEarly(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int B = valueB(g, s), S = valueS(g, s), F = valueF(g, s);
    const int init = g.initialStake;
    const int BB = g.bigBlind;
    const int op = t.othersPlans;
    const double u = t.unit;
    const int E = t.entryPlan;
    int& pE = g.plannedBetEarly[s];

    if (F > 1599 || S > 1599 || B > 100 * gameKind + 1399) {
        pE += frame.mr;
    } else if (F > 599 || S > 599) {
        if (op < init / 5) pE = planChips(pE + 15 * u);
        else if (op < init / 3) pE = planChips(pE + 8 * u);
    } else if (B > 1499) {
        if (op < init / 4) pE = planChips(pE + 18 * u);
        else if (op < (2 * init) / 5) pE = planChips(pE + 10 * u);
    } else if (B > 1099) {
        if (op < init / 8) pE = planChips(pE + 10 * u);
        else if (op < init / 6) pE = planChips(pE + 5 * u);
    } else if (B > 899) {
        if (op < init / 18) pE = planChips(pE + 5 * u);
        else if (op < init / 10) pE = planChips(pE + 2 * u);
    } else if (op < init / 25 || (gameKind == 1 && B > 199)) {
        pE = planChips(2 * u);
    } else {
        pE = 0;
    }

    const int r = random(gameKind == 1 ? 10 : 30);
    if (r <= 6) pE = planChips(E + kEarlyOverride[r] * u);
    else if (gameKind == 2 && street == 0) pE = r < 15 ? planChips(E + u) : E;

    if (pE > BB && g.stack[s] < init / 10 && pE > E) pE = E + BB;
    if (street > 0 && t.caution < 20 && g.openerState[s] != 0 && pE < (3 * BB) / 2)
        pE = planChips(E + openerBoost(r) * u);
    if (g.structure == kLimit) pE = E + BB;
}

void planLate(Game& g, SeatTurn& t)
{
    const int s = t.seat;
    const int B = valueB(g, s), S = valueS(g, s), F = valueF(g, s);
    const int init = g.initialStake;
    const int BB = g.bigBlind;
    const int op = t.othersPlans;
    const double u = t.unit;
    const int E = t.entryPlan;
    int& pL = g.plannedBetLate[s];

    if (F > 1599 || S > 1599) {
        pL = planChips(pL + 20 * u);
    } else if (F > 599 || S > 599) {
        if (op < init / 9) pL = planChips(pL + 12 * u);
        else if (op < init / 5) pL = planChips(pL + 6 * u);
    } else if (B > 1499) {
        if (op < init / 7) pL = planChips(pL + 14 * u);
        else if (op < init / 4) pL = planChips(pL + 8 * u);
    } else if (B > 1099) {
        if (op < init / 16) pL = planChips(pL + 10 * u);
        else if (op < init / 9) pL = planChips(pL + 5 * u);
    } else if (B > t.thr + 300) {
        if (op < init / 30) pL = planChips(pL + 5 * u);
        else if (op < init / 15) pL = planChips(pL + 2 * u);
    } else if (gameKind == 1 && B > 50 * street + 199) {
        pL = planChips(2 * u);
    } else {
        pL = 0;
    }

    const int r = random(gameKind == 1 ? 10 : 20);
    if (r <= 6) pL = planChips(E + kLateOverride[r] * u);

    const int shortest = g.betLevel(1);
    if (pL > BB && (g.stack[s] < init / 10 || shortest < init / 7) && pL > E) pL = E + BB;
    if (t.caution < 20 && g.openerState[s] != 0 && pL < (3 * BB) / 2) pL = planChips(E + openerBoost(r) * u);
    if (g.structure == kLimit) pL = E + 2 * BB;
    if (g.betLevel(0) >= g.stack[s]) pL = 0;
}

// Whether a seat with a playable pre-flop hand puts chips in, by the number
// of players already in voluntarily.
bool entersPot(int kind, int n, int a, int B, int F)
{
    if (kind == 1) {
        if (n == 0) return a > 7 || (a > 5 && B > 300) || B > 399;
        if (n == 1) return a > 9 || (a > 6 && B > 206) || B > 608;
        return (a > 10 && B > 399) || B > 610;
    }
    if (n == 0) return a > 9 || (a > 6 && B > 399) || B > 609 || (F > 300 && B > 300);
    if (n == 1) return a > 13 || (a > 10 && B > 399) || B > 610;
    return (a > 11 && B > 609) || B > 612;
}

}  // namespace

void planBets(Game& g, const LoopFrame& frame, SeatTurn& t)
{
    const int s = t.seat;
    const int E = t.entryPlan;
    const double u = t.unit;
    if (street <= 1) planEarly(g, frame, t);
    else planLate(g, t);

    // Trim an early plan that grew beyond five units.
    const int trim = random(10);
    t.lastDraw = trim;
    int& pE = g.plannedBetEarly[s];
    if (street <= 1 && pE > E + 5 * u && trim < (street == 0 ? 9 : 8))
        pE = planChips(trim < 3 ? E + 5 * u : E + 3 * u);

    g.textBuf[0] = '\0';

    // The opener keeps the pressure on in the late streets.
    const int opener = g.openerState[s];
    int& pL = g.plannedBetLate[s];
    if (opener != 0 && pL == 0 && t.othersPlans == 0 && street >= 2 && t.caution < 16 - 4 * gameKind) {
        const int d = random(10);
        t.lastDraw = d;
        if (d < 7 || (d < 9 && opener == 2)) pL = g.structure == kLimit ? 2 * g.bigBlind : planChips(E + 2 * (d + 1) * u);
    }

    const int B = valueB(g, s), F = valueF(g, s);
    if (street == 0 && (B > 199 || (gameKind == 2 && (F > 300 || B > 300)))) {
        const int a = random(5) + boundedTrait(g.seatProfiles[s].aggression);
        // The count can fall below 0 when a blind that never raised it leaves;
        // that still means nobody has come in.
        const bool enters = entersPot(gameKind == 1 ? 1 : 2, std::max(g.enteredPot, 0), a, B, F);
        t.lastDraw = enters ? 50 : 0;
        if (!enters) pE = 0;
    }
}

}  // namespace opponents
