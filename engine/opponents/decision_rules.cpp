/*
 * Decides and carries out four kinds of computer-seat choice: the option of an unraised blind, the
 * test for staying in, the wish to raise, and the check or call. Each reads the seat's B, S and F
 * values, and the two tests add a random draw to its looseness and compare the sum with a
 * threshold. The two acting methods write bets, actions and labels into the shared Game state,
 * then clear the seat's toAct and pause. When another seat has bet more, computerCheckOrCall hands
 * over to computerCallOrFoldByValue, so passesContinueTest is asked here only about matched bets.
 */
#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/action_drawing.h"

using namespace action_drawing;

namespace {

// Continue-test thresholds by draws (0 none, 1 flush, 2 straight, 3 both)
// and by players who entered the pot this street (0, 1, 2, 3 or more).
constexpr int kWeakThreshold[4][4] = {
    {10, 14, 20, 20},
    {8, 11, 14, 20},
    {7, 10, 13, 20},
    {2, 3, 4, 6},
};

// The same for queen, king and ace high (B = 110, 111, 112).
constexpr int kHighCardThreshold[3][4][4] = {
    {{11, 14, 17, 23}, {9, 11, 14, 17}, {6, 9, 12, 16}, {4, 5, 7, 10}},
    {{11, 14, 16, 19}, {8, 11, 15, 17}, {5, 7, 9, 12}, {0, 3, 4, 5}},
    {{6, 10, 12, 14}, {5, 7, 9, 12}, {2, 4, 6, 10}, {0, 0, 3, 4}},
};

// The street test also guards the index: only streets 1 to 3 have an entry, and any other street
// reads as 0.
int currentBoardValue(const Game& g) { return street >= 1 && street <= 3 ? g.boardValue[street - 1] : 0; }

}  // namespace

// Returns 1 when the seat's turn has been carried out here and 0 when nothing was touched and the
// caller must still serve the seat. The coordinates come as x, y, while computerCheckOrCall takes
// y, x; both are ints, so a swap compiles silently.
int Game::computerBlindOption(int seat, int x, int y)
{
    if (street != 0 || action[seat] <= kActionCheck) return 0;
    const int level = betLevel(0);
    const int halfBlind = bigBlind / 2;
    const bool bigBlindUnraised = bet[seat] == bigBlind && level == bet[seat];
    // Halving the level copes with an odd big blind: with 5, the half blind is 2 and a level of 5
    // also halves to 2.
    const bool smallBlindUnraised = bet[seat] == halfBlind && level / 2 == bet[seat];
    if (!bigBlindUnraised && !smallBlindUnraised) return 0;

    // The first two occupied seats from the small-blind seat on.
    int counted[2] = {-1, -1};
    int found = 0;
    // With fewer than two occupied seats the unused entry stays -1 and matches no seat.
    for (int i = 0; i < 10 && found < 2; ++i) {
        const int k = (firstSeat + i) % 10;
        if (seatEmpty[k] == 0) counted[found++] = k;
    }
    if (seat != counted[0] && seat != counted[1]) return 0;
    if (playersInHand == 2 && seat == 1) return 0;

    const int B = handBasic.value[seat];
    if (B >= 201 && (gameKind == 1 || B >= 301)) {
        int& plan = handState <= kPreflopClicked ? plannedBetEarly[seat] : plannedBetLate[seat];
        // plan is a reference, so the old level must be saved before the raise; computerBet
        // receives both the grown plan, through the table, and this entry value. A draw of 3 adds
        // 40 chips.
        const int entryPlan = plan;
        plan += (random(6) + 1) * 10;
        computerBet(seat, x, y, handState, entryPlan);
        return 1;
    }

    drawLabelPlate(*this, x, y);
    int allInBet = 0;
    for (int k = 0; k < 10; ++k) {
        if (allInRecord[k].street != 0) allInBet = bet[k];
    }

    if (bet[seat] == halfBlind && B < 100 && allInBet < 6) {
        drawLabel(*this, kFoldCell, x + 14, y);
        action[seat] = kActionFold;
        outOfBetting[seat] = 1;
        if (y >= 150) eraseSeatCards(*this, x, 425, 537);
        else eraseSeatCards(*this, x, 0, 106);
    } else {
        // Matching an all-in sets betMadeInStreet first, because the label and the action code
        // below are both chosen from it.
        if (bet[seat] < allInBet) {
            betMadeInStreet = 1;
            bet[seat] = allInBet;
        }
        const int cell = allInRecord[seat].share != 0 ? kAllInCell : (betMadeInStreet != 0 ? kCallCell : kCheckCell);
        drawLabel(*this, cell, x + 10, y);
        action[seat] = betMadeInStreet != 0 ? 5 : 1;
        if (seat == counted[0] && playersInHand > 2) {
            // The small blind completes to the level, whichever label it
            // shows (an opened raise panel marks a bet made in the street).
            bet[seat] = std::max(bet[seat], level);
            drawSeatPanel(seat);
        }
    }
    lastComputerAction = kActionCheck;
    toAct[seat] = 0;
    actionPause(*this, 10);
    return 1;
}

// Returns 1 to stay in, when looseness plus the draw is strictly above g. Pre-flop with B = 8, no
// draws and one entrant, g is 14: looseness 9 with a draw of 5 fails, a looseness of 10 passes.
int Game::passesContinueTest(int seat)
{
    const int r = random(6);
    const int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];
    const int L = boundedTrait(seatProfiles[seat].looseness);

    // The bar for counting a draw rises with the street: any positive value pre-flop, 300 on the
    // flop and turn, 600 on the river.
    const int limit = street == 0 ? 0 : (street == 3 ? 599 : 299);
    const int draws = (S > limit ? 2 : 0) + (F > limit ? 1 : 0);
    // A count gone below zero (blinds that never raised it) reads as none.
    const int n = std::clamp(enteredPot, 0, 3);

    // This default survives only for pre-flop values 10 to 109. After the flop a value is either
    // below 300 and takes the weak table, or high enough for the made-hand rows, so the high-card
    // table too serves only pre-flop.
    int g = 10;
    if ((street == 0 && B < 10) || (street > 0 && B < 300)) {
        g = (street == 3 && draws != 0) ? 1 : kWeakThreshold[draws][n];
    } else if (B < 113) {
        if (B >= 110) g = kHighCardThreshold[B - 110][draws][n];
    } else {
        static constexpr int kMade[4] = {0, 3, 6, 9};
        static constexpr int kMadeStrong[4] = {0, 3, 4, 5};
        g = B < 600 ? kMade[n] : kMadeStrong[n];
    }
    return L + r > g ? 1 : 0;
}

// Types 1 and 2 apply street-by-street rules, type 3 asks for a very strong hand, and type 0 only
// reports a board value of 200 or more. The random draw is taken before any return, so every call
// consumes one.
int Game::wantsToRaise(int seat, int type)
{
    const int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];
    const int L = boundedTrait(seatProfiles[seat].looseness);
    // A board value under 200 counts as 0, which turns bars such as bv + 400 into fixed ones and
    // lets bv == 0 stand for a board without a pair.
    const int bv = currentBoardValue(*this) >= 200 ? currentBoardValue(*this) : 0;

    int a = random(tacticPosition / 2 + 5) + L;
    if (gameKind == 2) a += street == 0 ? 3 : -3;

    if (type == 0) return bv != 0 ? 1 : 0;
    if (type > 3 || type < 0) return 0;

    if (type == 3) {
        if (bv == 0) return (B > gameKind * 100 + 699 || S > 900 || F > 900) ? 1 : 0;
        return B > 999 ? 1 : 0;
    }

    const bool second = type == 2;
    if (street == 0) {
        const bool examined = B >= 300 || (gameKind == 1 && (B == 111 || B == 112)) || (S > 300 && F > 300);
        if (!examined) return 0;
        if (B == 111) return a > (second ? 12 : 9);
        if (B == 112) return a > (second ? 9 : 6);
        if (B < 399) return a > (second ? 14 : 10);
        if (B < 600) return a > (second ? 10 : 8);
        // Values from 608 up contribute only their excess: B = 612 adds 4, so a = 3 gives 7,
        // enough for type 1 but not for type 2. Values 600 to 607 keep their full size and clear
        // either bar.
        return (B % 608) + a > (second ? 7 : 6);
    }

    const bool drawing = S > 300 || F > 300;
    const bool riverDrawing = S > 900 || F > 900;
    if (street == 1) {
        if (!second) {
            if (!(B > bv + 400 || drawing)) return 0;
            if (B > bv + 600) return a > 6;
            // The last two digits of B count towards the bar: with bv = 0, B = 411 needs a of at
            // least 7.
            if (B > bv + 400) return (B % 100) + a > 17;
            return a > 6 && bv == 0;
        }
        if (B > bv + 610 || drawing) return a > 6;
        return a > 8 && bv == 0;
    }
    if (street == 2) {
        if (!second) {
            if (!(B > bv + 610 || drawing)) return 0;
            return B > bv + 610 ? a > 6 : a > 8;
        }
        return (B > bv + 790 || drawing) ? 1 : 0;
    }
    if (!second) {
        if (!(B > bv + 799 || riverDrawing)) return 0;
        if (B > bv + 799) return a > 6;
        return a > 8 || bv == 0;
    }
    if (!(B > bv + 899 || riverDrawing)) return 0;
    if (B > bv + 899) return a > 7;
    return a > 11 || bv == 0;
}

void Game::computerCheckOrCall(int seat, int y, int x, int plan)
{
    int top = 0;
    for (int k = 0; k < 10; ++k) {
        if (k != seat && bet[k] > top) top = bet[k];
    }
    if (top > bet[seat]) {
        computerCallOrFoldByValue(seat, y, x, plan);
        return;
    }
    // Tested only after the hand-over above, so a seat facing a higher bet is served even when its
    // toAct is already 0.
    if (toAct[seat] == 0) return;
    drawLabelPlate(*this, x, y);

    const int level = betLevel(0);
    bool pressure = allInPushInStreet != 0;
    for (int k = 0; k < 10 && !pressure; ++k) {
        if (k == seat) continue;
        if (street < 2 ? bet[k] > bigBlind : plannedBetLate[k] > 0) pressure = true;
    }
    const bool showsAllIn = allInRecord[seat].share != 0 || level >= stack[seat];

    if (pressure) {
        const bool goesOn = passesContinueTest(seat) != 0;
        // Failing the test folds the seat only against an all-in push; otherwise it still checks
        // or calls according to its late plan.
        if (!goesOn && allInPushInStreet != 0) {
            drawLabel(*this, kFoldCell, x + 10, y);
            eraseFoldedCards(*this, seat, x);
            lastComputerAction = kActionFold;
            outOfBetting[seat] = 1;
            action[seat] = kActionFold;
        } else if (plannedBetLate[seat] == 0) {
            drawLabel(*this, showsAllIn ? kAllInCell : kCheckCell, x + 10, y);
            lastComputerAction = kActionCheck;
            action[seat] = kActionCheck;
        } else {
            drawSeatPanel(seat);
            drawLabel(*this, showsAllIn ? kAllInCell : kCallCell, x + 10, y);
            lastComputerAction = kActionCall;
            // The entrant count grows only on the first call, so this must be tested before action
            // is overwritten below.
            if (action[seat] < kActionCall) {
                ++enteredPot;
                if (allInPushInStreet != 0) seatEnteredPot[seat] = 1;
            }
            action[seat] = kActionCall;
        }
    } else {
        lastComputerAction = betMadeInStreet != 0 ? kActionCall : kActionCheck;
        drawLabel(*this, showsAllIn ? kAllInCell : kCheckCell, x + 10, y);
        action[seat] = kActionCheck;
    }

    if (stack[seat] <= level && level > 0 && action[seat] != kActionFold) {
        ++allInCount;
        bet[seat] = stack[seat];
        markAllIn(seat);
        lastComputerAction = kActionFold;
    }
    // stack includes the chips already bet, so a seat just put all-in has bet equal to stack and
    // is skipped here. With a level of 80 and a stack of 60 the bet stays at 60.
    if (bet[seat] != stack[seat] && action[seat] == kActionCall) {
        bet[seat] = level;
        drawSeatBetChips(x - 12, y - 7, seat);
    }
    toAct[seat] = 0;
    actionPause(*this, 5);
}
