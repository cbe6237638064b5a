/*
 * Decides whether a computer seat pays the current level or gives up, and carries that out on the
 * table. Both deciding methods build a willingness from the folded and active rivals, the seat's
 * hand and its looseness, then run it through a series of rules. One compares it with the best
 * rival value plus danger, the other with a random draw while danger is a separate limit. Later
 * rules can override earlier ones, so their order is part of the behaviour. On the river the basic
 * hand value is discounted midway and has to be read again.
 */
#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/action_drawing.h"

using namespace action_drawing;

namespace {

int currentBoardValue(const Game& g) { return street >= 1 && street <= 3 ? g.boardValue[street - 1] : 0; }

// What both tests read of the table before they weigh the seat's hand.
struct TableRead {
    int folded = 0;
    int active = 0;
    int stronger = 0;
    int best = 0;
};

TableRead readTable(const Game& g, int seat)
{
    TableRead t;
    const int mine = std::max({g.handBasic.value[seat], g.handStrait.value[seat], g.handFlash.value[seat]});
    for (int k = 0; k < 10; ++k) {
        if (k == seat) continue;
        // A seat out of the betting with an all-in record is still a rival whose hand must be
        // beaten; without one it counts as folded, provided the seat is occupied.
        if (g.outOfBetting[k] != 0 && g.allInRecord[k].street == 0) {
            if (g.seatEmpty[k] == 0) ++t.folded;
            continue;
        }
        const int bk = g.handBasic.value[k];
        const int sk = g.handStrait.value[k];
        const int fk = g.handFlash.value[k];
        t.best = std::max(t.best, bk);
        // Straight and flush values raise the value to beat only above 700, while the count of
        // stronger rivals below uses them at any size.
        if (sk > 700) t.best = std::max(t.best, sk);
        if (fk > 700) t.best = std::max(t.best, fk);
        if (g.action[k] == kActionCall || g.action[k] == kActionBet || g.action[k] == kActionRaise || g.allInRecord[k].street != 0) ++t.active;
        if (std::max({bk, sk, fk}) > mine) ++t.stronger;
    }
    // From here on active is a grade, not a plain count: with nine players in the hand, seven
    // active rivals become 4, so the willingness loses 40 instead of 70.
    if (t.active == g.playersInHand - 2) t.active = 4;
    else if (t.active == g.playersInHand - 3 && t.active != 0) t.active = 3;
    return t;
}

// Willingness from the seat's own value.
int willByOwn(int will, int own)
{
    if (own < 200) return will - (4 - own / 100) * (will / 10);
    if (own < 1100) return will + ((100 - will) / 10) * (own / 100 - 2);
    return will + ((100 - will) / 10) * 9;
}

int divideByCall(int will, int toCall, int base)
{
    // The added 1 to 3 keeps the divisor above zero even for a base of 0. A will of 60 with 30 to
    // call and base 1 becomes 20.
    return will / (base + (toCall < 25 ? 1 : (toCall < 50 ? 2 : 3)));
}

// Flop cards above the first hole card, plus the turn card on the turn or the
// river card on the river.
int overcards(const Game& g, int h0)
{
    if (street == 0) return 0;
    int over = 0;
    for (int i = 0; i < 3; ++i) over += g.board[i].rank > h0 ? 1 : 0;
    if (street == 2 && g.board[3].rank > h0) ++over;
    if (street == 3 && g.board[4].rank > h0) ++over;
    return over;
}

// The Texas overcard rules applied to the value to beat.
int applyOvercardRules(const Game& g, int value, int B, int S, int F, int h0, int h1, int bv)
{
    const int over = overcards(g, h0);
    // A value of 0 means there is nothing left to beat. Before the flop the overcard count is 0,
    // so a pocket pair clears the value there as well.
    if (street < 3 && ((h0 == h1 && over == 0) || (street > 0 && B > 305 && bv < 200 && over < 3))) value = 0;
    if (street == 3 && (g.boardSuitCode / 10) % 10 < 4 && (B > 899 || F > 999 || S > 1000)) value = 0;
    // Runs after the clearing rules, so a value they set to 0 stays 0 and only a remaining one is
    // doubled or tripled.
    if (h0 == h1 && over >= 2 && B < 850) value = value * (over == 2 ? 2 : 3);
    return value;
}

// Short-stacked against an all-in of the hand, not raising, and facing more
// than three big blinds: the seat gives up whatever its hand.
bool pinnedByAllIn(const Game& g, int seat, int raise, int level, int toCall)
{
    // Testing the level first keeps the division below from running with a zero level.
    return (g.allInPushInStreet != 0 || g.allInCount != 0 || g.allInHappened != 0) && raise == 0 && level > 0 &&
           g.stack[seat] / level < 3 && toCall > 3 * g.bigBlind;
}

// Omaha on the river without a made straight, flush or full house: only a
// high hand against few players goes on.
bool omahaRiverGivesUp(int B, int S, int F, int left)
{
    // A basic value of 650 goes on only with at most two left, and 700 to 998 with at most three.
    return street == 3 && S < 999 && F < 999 && B < 999 && (B < 600 || (B < 700 && left > 2) || left > 3);
}

// On the turn and the river a weak hand mostly stops paying (draws random(7)).
bool weakHandStopsLate(int B, int S, int F)
{
    // Drawn before the tests, so each call uses up one random number even when the hand turns out
    // not to be weak.
    const int r7 = random(7);
    return ((street == 3 && r7 > 1) || (street == 2 && r7 > 2)) && S < 111 && F < 150 && B < 112;
}

}  // namespace

// Folds the seat: label, cards erased, out of the betting.
static void foldSeat(Game& g, int seat, int x, int y, bool countEntry)
{
    drawLabelPlate(g, x, y);
    drawLabel(g, kFoldCell, x + 14, y);
    eraseFoldedCards(g, seat, x);
    g.lastComputerAction = kActionFold;
    g.outOfBetting[seat] = 1;
    // Must run before the action is overwritten below, because the old action tells whether the
    // seat had been counted as entered.
    if (countEntry && g.action[seat] > kActionCheck) --g.enteredPot;
    g.action[seat] = kActionFold;
}

// A call that would leave the seat less than two big blinds behind is made a
// raise instead while the cap allows it. True when the raise was made.
static bool shortStackRaises(Game& g, int seat, int x, int y, int plan, int level)
{
    if (!(g.stack[seat] - level < 2 * g.bigBlind && g.stack[seat] > level)) return false;
    int raisesAll = 0;
    for (int k = 0; k < 10; ++k) raisesAll += g.raisesInStreet[k];
    // A cap of 4 limits the raises of all ten seats together, a lower cap those of this seat
    // alone. After a raise the caller returns at once and skips its own call handling.
    const bool capAllows = (g.raiseCap == 4 && raisesAll < 4) || (g.raiseCap < 4 && g.raisesInStreet[seat] < g.raiseCap);
    if (!capAllows) return false;
    g.computerRaise(seat, x, y, 1, plan);
    return true;
}

// Puts the seat's call in: chips, all-in when it reaches the stack.
static void putCallIn(Game& g, int seat, int level)
{
    // The bet is set to the level, not increased by the difference, and the stack still includes
    // the chips already bet. A level equal to the stack therefore means all-in.
    g.bet[seat] = level;
    if (level < g.stack[seat]) {
        g.outOfBetting[seat] = 0;
        g.action[seat] = kActionCall;
        g.lastComputerAction = kActionCall;
    } else {
        g.bet[seat] = g.stack[seat];
        g.markAllIn(seat);
        ++g.allInCount;
        g.lastComputerAction = kActionFold;
    }
}

void Game::computerCallOrFoldByValue(int seat, int y, int x, int plan)
{
    if (toAct[seat] == 0) return;
    const bool texas = gameKind == 1;
    const int kind = gameKind;
    // Not const, since boardDiscount rewrites the stored value on the river and B is then
    // reloaded.
    int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];
    const int L = boundedTrait(seatProfiles[seat].looseness);
    const int level = betLevel(0);
    const int toCall = level - bet[seat];
    const int BB = bigBlind;
    const int bv = currentBoardValue(*this);
    const int h0 = holeCards[seat][0].rank;
    const int h1 = holeCards[seat][1].rank;

    const TableRead t = readTable(*this, seat);
    const int folded = t.folded;
    const int active = t.active;
    const int stronger = t.stronger;
    const int left = playersInHand - folded;
    int best = t.best;

    // Three folded seats and two active ones give 42 + 42 - 20 = 64.
    int will = 42 + 14 * folded - 10 * active;
    int own = B;
    const bool midStreet = street == 1 || street == 2;
    // On the flop and turn any straight or flush value above the basic one counts as the seat's
    // own; on other streets it must also exceed 800.
    if (S > own && (midStreet || S > 800)) own = S;
    if (F > own && (midStreet || F > 800)) own = F;
    will = willByOwn(will, own);

    if (own < 399 && best > 599 && (texas || street > 0)) best -= 200;
    if (street < 3 && best - B > 300 && S == 0 && F == 0 && B < 600) will = divideByCall(will, toCall, 1);
    // Can apply on top of the division above: with 30 to call and two stronger rivals, 60 first
    // becomes 20 and then 5.
    if (street < 3 && B < best && B < 900 && F < 999 && S < 999) will = divideByCall(will, toCall, stronger);
    // L works in tenths, so 10 leaves the willingness unchanged and 5 halves it.
    will = L * will / 10;
    if (!texas && B > 199) will = B / 10 + will - 20 * street;

    if (street < 3 && (F != 0 || S != 0)) best = 0;
    if (texas && street == 0 && (B > 299 || S != 0)) best = 0;

    // Floors and clears of the value to beat, in this test's order.
    if (texas) best = applyOvercardRules(*this, best, B, S, F, h0, h1, bv);
    // The following lines overwrite one another from top to bottom, so a floor of 200 can replace
    // a value that the overcard rules had cleared, and a later clear can remove the floor again.
    if (street == 3 && B < kind * 300 && S < 1000 && F < 1000) best = 200;
    if (midStreet && B < kind * 100 + 20 * street + 79 && S < 200 && F < 200) best = 200;
    if (!texas && (street == 0 || (street < 3 && B > 599)) && B > 299) best = 0;
    if (!texas && street == 3 && (B > 809 || S > 1000 || F > 999)) best = 0;
    if (texas && street == 3 && (B > 610 || S > 1000 || F > 999)) best = 0;
    if (street == 3 && B < 299 && S < 1000 && F < 999) best = 200;
    if (!texas && street == 0 && B < 200 && S < 200 && F < 200) best = 200;

    // Taken before boardDiscount runs, so the score rests on the undiscounted basic value.
    const int d = dangerScore(seat);
    if ((F > 200 || S > 200) && midStreet) best = 0;
    const int r8 = random(8);
    int danger = 0;
    if (street > 0 && d != 0 && stronger != 0) {
        // The lower bound of 1 prevents a zero or negative divisor. With d 8, a draw of 4 and L 6
        // this is 160 / 8 = 20, and 6 in Texas.
        danger = 20 * d / std::max(1, r8 + 6 - L / 3);
        if (texas) danger /= 3;
    }

    // One more than the willingness makes the final test fail as things stand, but the pair bonus
    // and other later rules can still overturn it.
    if (texas && street == 0 && passesContinueTest(seat) == 0) best = will + 1;

    const int raise = wantsToRaise(seat, active);
    if (pinnedByAllIn(*this, seat, raise, level, toCall)) best = will + 1;

    if (street == 3) {
        // Low hole cards that add little to the board give up here, unless the rule below for a
        // seat that has already raised on this street clears both numbers again.
        if (h0 < 10 && h1 < 10 && own < 200 && boardValue[2] > 100) {
            best = 500;
            will = 0;
            danger = 500;
        } else {
            const int bd = boardDiscount(seat);
            B = handBasic.value[seat];
            if (bd == 0 && S < 1000 && F < 1000) {
                best = will + 1;
            } else if (bd != 0 && stack[seat] - level > 2 * BB && toCall < 5 * BB / 2 && level > 9 * BB) {
                danger = 0;
                best = 0;
            }
        }
        // A seat that has raised on this street does not back off in Limit, or when the level is
        // under 1.3 times its bet: 129 against 100 passes, 130 does not. The zero check protects
        // the division.
        if ((structure == kLimit || (bet[seat] != 0 && level * 10 / bet[seat] < 13)) && raisesInStreet[seat] != 0) {
            danger = 0;
            best = 0;
        }
    }

    if (street < 3 && pairQuality[seat] != 0) {
        int extra = 0;
        if (will < best + danger) {
            if (level < 5 * BB || pairQuality[seat] == 2 || playersInHand < 4) {
                // The bonus grows with the shortfall: 10 short, a draw of 9 and L 5 give 10 * 5 *
                // 2 / 5 = 20.
                extra = (random((best + danger - will) * 2) + 1) * L * 2 / 5;
            } else {
                const int q = left == 2 ? 3 : (left == 3 ? 4 : 5);
                extra = (random((best - will) * 2) + 1) * L / q;
            }
        }
        if (texas && ((h0 == 12 && h1 > 7) || (h0 == 11 && h1 > 9))) {
            // Ranks 12 and 11 with four left at a low level give v = 4, which lifts an extra of 20
            // to 28. More players left or a higher level lower v.
            int v = 9 - h0 + h1 - (BB > 0 ? (level / 20) / BB : 0) - left;
            if (h0 == 11) v /= 2;
            extra = v < 1 ? extra * 2 / 3 : (v + 10) * extra / 10;
        }
        will += extra;
    }

    if (texas && street == 0 && ((h0 == 11 && h1 < 7) || (h0 == 10 && h1 < 8)) && random(10) + L < 12) {
        if (best + danger <= will) will = best + danger - 1;
    }

    if (!texas) {
        if (omahaRiverGivesUp(B, S, F, left)) best = will + 1;
        if (street > 0 && bv < 700 && B > 1220) will = best + danger + 1;
        if (street == 0) {
            // A higher tacticPosition takes less off the draw, so the seat reaches the thresholds
            // below more often.
            int r = random(8) - (10 - tacticPosition) / 2;
            r = std::max(0, r);
            if (level < 4 * BB || raisesInStreet[9] > 0) {
                if (level == BB && r > 3) will = best + danger + 1;
                else if (level > BB &&
                         ((r > 4 && pairQuality[seat] != 0) || (r > 5 && (B > 199 || F > 100 || S > 100))))
                    will = best + danger + 1;
            }
            // A willingness of 0 loses only to a number above 0. If best is still cleared, the
            // seat calls all the same, because danger is 0 before the flop.
            if ((level > BB || r < 2) && r < 4) {
                const bool x9 = B < 200 || B > 599 || S > 9 || F > 9;
                if (x9) {
                    if ((F > 100 && S < 10) || (F < 10 && S > 100)) will = 0;
                } else {
                    will = 0;
                }
            }
        }
    }

    if (street >= 2 && best < will && weakHandStopsLate(B, S, F)) will = best;

    // A tie goes on here, whereas the chance version folds on a tie.
    if (will < best + danger) {
        if (computerBlindOption(seat, x, y) != 0) return;
        foldSeat(*this, seat, x, y, true);
    } else {
        if (computerBlindOption(seat, x, y) != 0) return;
        if (shortStackRaises(*this, seat, x, y, plan, level)) return;
        // Both old values must be saved before putCallIn overwrites them; they choose the label
        // and keep a seat that had already called or raised from being counted as entered twice.
        const bool matchedBefore = bet[seat] == level;
        const int actionBefore = action[seat];
        putCallIn(*this, seat, level);
        if (actionBefore < kActionCall) ++enteredPot;
        if (allInPushInStreet != 0) seatEnteredPot[seat] = 1;
        openerState[seat] = 0;
        drawSeatBetChips(x - 12, y - 7, seat);
        drawSeatPanel(seat);
        drawLabelPlate(*this, x, y);
        const int cell = level >= stack[seat] ? kAllInCell : (matchedBefore ? kCheckCell : kCallCell);
        drawLabel(*this, cell, x + 10, y);
    }
    toAct[seat] = 0;
    actionPause(*this, 5);
}

void Game::computerCallOrFoldByChance(int seat, int y, int x, int plan)
{
    if (toAct[seat] == 0) return;
    if (computerBlindOption(seat, x, y) != 0) return;
    const bool texas = gameKind == 1;
    const int kind = gameKind;
    int B = handBasic.value[seat];
    const int S = handStrait.value[seat];
    const int F = handFlash.value[seat];
    const int L = boundedTrait(seatProfiles[seat].looseness);
    const int level = betLevel(0);
    const int toCall = level - bet[seat];
    const int BB = bigBlind;
    const int bv = currentBoardValue(*this);
    const int h0 = holeCards[seat][0].rank;
    const int h1 = holeCards[seat][1].rank;

    const TableRead t = readTable(*this, seat);
    const int folded = t.folded;
    const int active = t.active;
    const int left = playersInHand - folded;
    int best = t.best;

    int will = 42 + 14 * folded - 10 * active;
    int own = B;
    const bool midStreet = street == 1 || street == 2;
    const bool omahaPreflop = !texas && street == 0;
    if (S > own && (midStreet || S > 800 || omahaPreflop)) own = S;
    if (F > own && (midStreet || F > 800 || omahaPreflop)) own = F;
    will = willByOwn(will, own);

    if (own < 399 && best > 599) best -= 200;
    if (street < 3 && best - B > 300 && S == 0 && F == 0) will = divideByCall(will, toCall, 1);
    // Unlike the rule for earlier streets, any deficit in the basic value is enough on the river.
    if (street == 3 && best > B && S == 0 && F == 0) will = divideByCall(will, toCall, 1);
    will = L * will / 10;
    // The final test is strict, so 2 goes on only against a c below 2, and the 1 set below only
    // against a c below 1.
    if (own < 200 && best > 500) will = 2;
    if (own < 100) will = 1;

    // The draw takes the place of the rival value used by the other method, so willingness acts
    // much like a percentage: 62 goes on against a draw of 61 but not 62.
    int c = random(100);
    if ((F != 0 || S != 0) && (midStreet || omahaPreflop)) c = 0;
    // A seat that has already put in a good part of its stake stays: with an initial stake of
    // 1000, a bet above 125 before the turn.
    if ((street < 2 && bet[seat] > initialStake / 8) ||
        (street >= 2 && bet[seat] > initialStake / 7 && plannedBetLate[seat] != 0))
        c = 0;
    if (texas && street == 0 && (B > 99 || S != 0)) c = 0;

    // Floors and clears of the number to beat, in this test's order.
    if (midStreet && B < kind * 100 + 20 * street + 79 && S < 200 && F < 200) c = 200;
    if (street == 3 && B < kind * 300 && S < 1000 && F < 1000) c = 200;
    if (!texas && street == 0 && B < 200 && S < 200 && F < 200) c = 200;
    if (!texas && street == 3 && (B > 809 || S > 1000 || F > 999)) c = 0;
    if (texas && street == 3 && (B > 610 || S > 1000 || F > 999)) c = 0;
    // Comes after the floors here, not before them as in the other method, so it can clear or
    // multiply a floor of 200.
    if (texas) c = applyOvercardRules(*this, c, B, S, F, h0, h1, bv);

    int danger = dangerScore(seat);
    if (texas) danger /= 2;
    if ((F > 200 || S > 200) && midStreet) {
        danger = 0;
        c = 0;
    }
    if (street > 0 && (F > 900 || S > 900 || B > kind * 200 + 700)) danger /= 4;
    if (raisesInStreet[seat] != 0) danger = 0;

    const int raise = wantsToRaise(seat, active);
    if (pinnedByAllIn(*this, seat, raise, level, toCall)) c = will + 1;

    if (street == 3) {
        if (h0 < 10 && h1 < 10 && own < 200 && boardValue[2] > 100) {
            c = 500;
            will = 0;
        } else {
            const int bd = boardDiscount(seat);
            B = handBasic.value[seat];
            if (bd == 0 && S < 1000 && F < 1000) {
                c = will + 1;
            } else if (bd != 0 && stack[seat] - level > 2 * BB && toCall < 5 * BB / 2 && level > 9 * BB) {
                // Only the draw is overruled; danger remains and can still make the seat fold.
                will = c + 1;
            }
        }
    }
    if ((structure == kLimit || (bet[seat] != 0 && level * 10 / bet[seat] < 12)) && raisesInStreet[seat] != 0) c = 0;

    if (street < 3 && pairQuality[seat] != 0) {
        int extra = 0;
        if (will < c || danger > 8 - 2 * kind) {
            if (level < 5 * BB || pairQuality[seat] == 2 || playersInHand < 4) {
                extra = (random((c - will) * 2) + 1) * L / 3;
            } else {
                const int q = left == 2 ? 4 : (left == 3 ? 5 : 6);
                extra = (random((c - will) * 5 / 3) + 1) * L / q;
            }
        }
        if (texas && ((h0 == 12 && h1 > 7) || (h0 == 11 && h1 > 8))) {
            int v = 9 - h0 + h1 - (BB > 0 ? (level / 20) / BB : 0) - left;
            // Shrinks v for rank 11, and further when the last two digits of the board value are
            // 12 or more. With v at 0 the bonus stays unscaled and danger is not halved.
            if (h0 == 11) v = bv % 100 < 12 ? v / 2 : v / 5;
            if (v > 0) {
                extra = (v + 10) * extra / 10;
                danger /= 2;
            }
        }
        will += extra;
    }

    if (texas && street == 0 && ((h0 == 11 && h1 < 7) || (h0 == 10 && h1 < 8)) && random(10) + L < 13) {
        if (c < will && danger < 7) will = c - 1;
    }

    if (!texas) {
        if (omahaRiverGivesUp(B, S, F, left)) c = will + 1;
        if (street > 0 && bv < 700 && B > 1220) {
            will = c + 1;
            // Danger has its own limit in the final test, so raising the willingness alone would
            // not be enough to keep the seat in.
            danger = 0;
        }
        if (street == 0) {
            if (S < 11 && F < 50 && B < 112) {
                // Equal numbers fail the strict test below, so this is a fold.
                will = c;
            } else {
                const int r = random(8);
                if (level < 4 * BB || raisesInStreet[9] > 0) {
                    if (level == BB && r > 3) will = c + 1;
                    else if (level > BB &&
                             ((r > 4 && pairQuality[seat] != 0) || (r > 5 && (B > 199 || F > 100 || S > 100))))
                        will = c + 1;
                }
            }
        }
    }

    if (street >= 2 && c < will && weakHandStopsLate(B, S, F)) will = c;

    // Both limits must hold. In Texas danger has to stay below 7, so without later reductions a
    // score of 13 passes, halved to 6, and 14 does not.
    if (c < will && danger < 9 - 2 * kind) {
        drawLabelPlate(*this, x, y);
        if (computerBlindOption(seat, x, y) != 0) return;
        if (shortStackRaises(*this, seat, x, y, plan, level)) return;
        putCallIn(*this, seat, level);
        drawSeatBetChips(x - 12, y - 7, seat);
        drawSeatPanel(seat);
        drawLabel(*this, level >= stack[seat] ? kAllInCell : kCallCell, x + 10, y);
    } else {
        // This method never adds to enteredPot when it calls, and so its fold takes nothing off
        // either.
        foldSeat(*this, seat, x, y, false);
    }
    toAct[seat] = 0;
    actionPause(*this, 5);
}
