// The human's fold, check, call, bet and raise, and playing the hand out
// without him once he has folded or put all his chips in.
#include <algorithm>
#include <cstdio>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/human_all_in.h"
#include "engine/table/seat_geometry.h"
#include "engine/table/seat_state.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

namespace {


// Cells of the action-label strip and their x offsets in the human's column.
enum LabelCell { kBetCell = 0, kRaiseCell = 1, kCallCell = 2, kCheckCell = 3, kFoldCell = 4, kAllInCell = 6 };

enum class Choice { None, Raise, CallOrCheck, Fold };

void drawLabelBox(Game& g) { g.drawImage(picture::kLabelPlate, humanColumnX() + 1, 391, 0); }

void drawLabel(Game& g, int cell, int xOffset)
{
    g.labelSeat = 9;
    g.drawNumber(cell, picture::kActionLabels, humanColumnX() + xOffset, 394, 0);
}

// Lets through some clicks that choose() then turns into None: under No Limit x 300, row 340 lies
// in the 197 to 344 band, but the call button needs x below 270. Under Limit every click passes.
bool accepted(const Game& g, int x, int row)
{
    return (row >= 335 && row <= 374 && x < 270) || (row >= 182 && row <= 196 && (x < 200 || x > 385)) ||
           (row >= 197 && row <= 344) || g.structure == kLimit;
}

Choice choose(const Game& g, int x, int row)
{
    if (g.structure == kLimit) {
        if (row >= 299) return Choice::Fold;
        return x >= 336 ? Choice::Raise : Choice::CallOrCheck;
    }
    if ((row >= 197 && row <= 334) || (row >= 182 && row <= 196 && (x < 200 || x > 385))) return Choice::Raise;
    if (row >= 335 && row <= 354 && x < 270) return Choice::CallOrCheck;
    if (row >= 355 && row <= 374 && x < 270) return Choice::Fold;
    return Choice::None;
}

// Seat 9 is left out, so the human's own bet cannot hide whether the computer seats have moved the
// level.
int highestComputerBet(const Game& g)
{
    int level = 0;
    for (int s = 0; s < 9; ++s) level = std::max(level, g.bet[s]);
    return level;
}

// Empty seats count too, because a new hand marks them out of betting.
int seatsOutOfBetting(const Game& g)
{
    int n = 0;
    for (int s = 0; s < 10; ++s)
        if (g.outOfBetting[s]) ++n;
    return n;
}

bool someoneToAct(const Game& g)
{
    for (int s = 0; s < 10; ++s)
        if (g.toAct[s]) return true;
    return false;
}

// Computer seats that can no longer bet, and the human.
int seatsDone(const Game& g)
{
    // Starts at 1 for the human, so a result of 9 means at most one computer seat can still bet:
    // six empty seats and two all-in seats give 1 + 8 = 9.
    int n = 1;
    for (int s = 0; s < 9; ++s)
        if (g.outOfBetting[s] || seatAllIn(g, s)) ++n;
    return n;
}

// Returns true when the raise must not go on. Under Pot Limit and No Limit the click has already
// become a call once the level reaches the human's stack, so both warnings below appear only under
// Limit.
bool raiseRefused(Game& g)
{
    // A cap of 4 counts the raises of the whole table, so two seats with two each use it up. A
    // smaller cap counts only the human's own raises, and a larger one is not checked here.
    if (g.raiseCap == 4) {
        int raises = 0;
        for (int s = 0; s < 10; ++s) raises += g.raisesInStreet[s];
        if (raises >= 4) return true;
    } else if (g.raiseCap < 4 && g.raisesInStreet[9] >= g.raiseCap) {
        return true;
    }
    // A bet stays part of stack while the betting runs, so the chips left are stack minus bet: a
    // stack of 500 with 500 bet has nothing more to give.
    if (g.stack[9] <= g.bet[9]) {
        betting::warn("You haven't money. You cannot rise.");
        return true;
    }
    if (g.betLevel(0) >= g.stack[9]) {
        betting::warn("You may only all-in.");
        return true;
    }
    return false;
}

void passAndFollow(Game& g, int mode)
{
    g.computerBettingLoop(mode);
    g.loopSeat = g.lastActor();
}

// Unless handOver is already set, endBetting moves street to 3 and clears every turn, so it has to
// run before endStreet.
void endBettingAndStreet(Game& g)
{
    g.endBetting();
    g.endStreet();
}

}  // namespace

void Game::humanActionClick(int x, int row)
{
    if (!accepted(*this, x, row)) return;
    Choice choice = choose(*this, x, row);
    // A click between the buttons must not pass the human's turn.
    if (choice == Choice::None) return;

    handState += handState == kPreflopOpen || handState == kStreetOpen ? 1 : 0;
    ++humanActionCount;
    flowMode = 0;
    if (street >= 0 && street < 4) humanAskedInStreet[street] = 0;
    loopSeat = lastActor();
    // An all-in seat that still holds a turn would make someoneToAct() true and keep the street
    // from closing.
    for (int s = 0; s < 9; ++s) {
        if (!seatAllIn(*this, s) || !toAct[s]) continue;
        toAct[s] = 0;
        outOfBetting[s] = 1;
        action[s] = kActionFold;
    }
    // Nothing left to raise with: the raise band calls.
    if (structure != kLimit && choice == Choice::Raise && betLevel(0) >= stack[9]) choice = Choice::CallOrCheck;

    int recordedLevel = 0;
    const bool raised = choice == Choice::Raise;
    if (raised) {
        if (raiseRefused(*this)) return;
        // Here the click only switches to the raise panel, and the old state is kept in
        // savedHandState. Limit has no amount to choose, so its branch calls the panel's handler
        // at once with a fixed point.
        if (structure == kPotLimit || structure == kNoLimit) {
            savedHandState = handState;
            handState = handState / 3 + kRaisePanelPreflop;
        } else {
            raisePanelClick(handState / 3 + kRaisePanelPreflop, 215, 270);
        }
    } else {
        // Taken before the computer seats answer. A call takes it again after their passes, and
        // the last check below closes the street only if the level still equals it.
        recordedLevel = highestComputerBet(*this);
        toAct[9] = 0;
        if (choice == Choice::Fold) {
            playOutHand(0);
        } else {
            const int level = betLevel(0);
            drawLabelBox(*this);
            // A check only when he owes nothing: matching a bet is a call,
            // whichever button was on show.
            if (bet[9] >= level) {
                action[9] = kActionCheck;
                drawLabel(*this, kCheckCell, 21);
                betting::playSound(Sound::Check);
            } else {
                drawLabel(*this, kCallCell, 23);
                betting::playSound(Sound::Call);
                // Must be tested before action is overwritten. Codes below kActionCall are none,
                // fold and check; a posted blind already holds the bet or raise code and is not
                // counted here.
                if (action[9] < kActionCall) ++enteredPot;
                action[9] = kActionCall;
                if (allInPushInStreet) seatEnteredPot[9] = 1;
            }
            bet[9] = level;
            // The bet is cut to the stack before markAllIn, which works out the share from it.
            // With a stack of 300 against a single bet of 500, the share is 500 * 300 / 500 = 300.
            if (stack[9] <= bet[9]) {
                bet[9] = stack[9];
                markAllIn(9);
                ++allInCount;
                drawSeatPanel(9);
                playOutHand(0);
                if (seatsOutOfBetting(*this) >= 8) return;
            }
            drawSeatBetChips(humanColumnX() + 1, 391, 9);
            drawSeatPanel(9);
            passAndFollow(*this, handState);

            // A second pass is needed when more than one seat has bet or raised, or when only some
            // have checked: with playersInHand at 4, two checks ask for it and four do not.
            int betting = 0, checks = 0;
            for (int s = 0; s < 10; ++s) {
                if (action[s] >= kActionBet) ++betting;
                if (action[s] == kActionCheck) ++checks;
            }
            if (betting > 1 || (checks != 0 && checks != playersInHand)) {
                passAndFollow(*this, handState == kStreetClicked ? kStreetOpen : kPreflopOpen);
            } else if (handState <= kPreflopClicked) {
                const int before = street;
                drawImage(picture::kBetBar, 151, 326, 0);
                endPreflop();
                // Once the street has moved on, the closing checks below must not run against the
                // new one.
                if (street != before) return;
            }
            recordedLevel = highestComputerBet(*this);
            if (handState < kHandOver) {
                handState = handState <= kPreflopClicked ? kPreflopClicked : kStreetClicked;
                drawImage(picture::kCallButton, 250, 200, 0);
            }
        }
    }

    // Closing checks.
    if ((outOfBetting[9] || seatAllIn(*this, 9)) && handState < kHandOver) endBettingAndStreet(*this);
    // With nine seats out or all-in, at most one can still bet. The hand then ends at once, unless
    // the human has his turn and still owes chips.
    if (handState < kHandOver) {
        int done = 0;
        for (int s = 0; s < 10; ++s)
            if (outOfBetting[s] || seatAllIn(*this, s)) ++done;
        if (done >= 9 && (!toAct[9] || !humanOwesChips(*this))) endBettingAndStreet(*this);
    }
    if (handState == kHandOver) return;
    drawTableMoney(0);
    if (handState <= kPreflopClicked && !someoneToAct(*this)) endPreflop();
    // After a raise the raise panel closes the street itself.
    if (!raised && handState >= kStreetOpen && handState < kHandOver && !someoneToAct(*this) && highestComputerBet(*this) == recordedLevel)
        endStreet();
}

// The amount counts from the current level, so the bet becomes level + amount. The result is the
// amount used: unchanged after a refusal, which leaves bet and turn alone, cut when it was too
// large, or the chips above the old level after an all-in.
int Game::humanBet(int kind, int amount, int limit)
{
    const int level = betLevel(0);
    // With a bet of 100, a level of 200 and a big blind of 20, a full raise takes 120. If 500
    // remain, an amount of 10 is refused; if only 110 remain, it passes and puts him all-in.
    const int remaining = stack[9] - bet[9];

    // Below the minimum while a big blind more is affordable, or nothing at
    // all: refused.
    if (amount <= 0 || (amount < bigBlind && level - bet[9] + bigBlind <= remaining)) {
        betting::playSound(Sound::Warning);
        eraseRect(175, 209, 151, 442);
        drawImage(picture::kMinimumBetNotice, 212, 176, 0);
        centreImageShown = picture::kMinimumBetNotice;
        std::snprintf(textBuf, sizeof textBuf, "%d", bigBlind);
        drawText(336, 176, textBuf, 5, 3, 2);
        pause(30, kOrdinaryPause);
        pause(30, kOrdinaryPause);
        pause(10, kOrdinaryPause);
        drawImage(picture::kBetPanel, 151, 176, 0);
        return amount;
    }
    // The smaller bound wins: with a limit of 600, an amount of 800 becomes 600 if 900 chips
    // remain, but 400 if only 400 do.
    if ((amount > limit && structure != kLimit) || amount > remaining) {
        betting::playSound(Sound::Warning);
        // Under Limit the largest raise is no amount to cut to: a fixed-size
        // raise the human cannot cover puts in all he has.
        amount = structure == kLimit || remaining < limit ? remaining : limit;
        pause(30, kOrdinaryPause);
        pause(30, kOrdinaryPause);
        pause(10, kOrdinaryPause);
        drawImage(picture::kBetBar, 151, 326, 0);
    }

    handState = kind == kRaisePanelPreflop ? kPreflopClicked : kStreetClicked;
    toAct[9] = 0;
    eraseRect(175, 372, 151, 442);
    bet[9] = level + amount;

    // The cut above ignores the cost of calling, so the sum can pass the stack. Stack 1000, bet
    // 100, level 300 and amount 900 give 1200; the bet is set to 1000 and 700 is returned.
    if (bet[9] >= stack[9]) {
        putHumanAllIn(*this);
        // Read before the hand is played out, since the settlement may begin a new hand and clear
        // the bets.
        const int putIn = bet[9] - level;
        playOutHand(0);
        return putIn;
    }

    // It is a raise when a computer seat has more raises in the street than the human, or before
    // the flop when he has exactly one, as the big blind does after posting. Otherwise it is an
    // opening bet.
    bool raise = street == 0 && raisesInStreet[9] == 1;
    for (int s = 0; s < 9; ++s)
        if (raisesInStreet[s] > raisesInStreet[9]) raise = true;
    if (action[9] < kActionCall) ++enteredPot;
    action[9] = raise ? kActionRaise : kActionBet;
    // lastActor() turns seat 9 into 0, so a loop seat taken from it is the first computer seat.
    lastActorSeat = 9;
    std::snprintf(textBuf, sizeof textBuf, "%s%d", raise ? "Rise " : "Open ", amount);
    std::snprintf(seatAmountText[9], sizeof seatAmountText[9], "%d", amount);
    drawLabelBox(*this);
    betMadeInStreet = 1;

    // A short raise that still leaves chips behind can come below the big blind; it gets the plate
    // but no label or number. Longer numbers start further left: 1500 at 50, 25000 at 48.
    if (amount >= bigBlind) {
        const int cellX = amount > 9999 ? 9 : 13;
        drawLabel(*this, raise ? kRaiseCell : kBetCell, cellX);
        const int digitsX = amount > 99999 ? 45 : amount > 9999 ? 48 : amount > 999 ? 50 : 52;
        drawNumber(amount, raise ? picture::kRaiseDigits : picture::kBetDigits, humanColumnX() + digitsX, 394, 7);
    }
    if (soundOn) playBetSound(5);
    else pause(30, kOrdinaryPause);
    return amount;
}

// A fold and an all-in both come here with allIn 0, and only the all-in record tells them apart,
// so markAllIn has to run first.
void Game::playOutHand(int allIn)
{
    const bool stillIn = allIn != 0 || seatAllIn(*this, 9);
    if (allIn == 0) outOfBetting[9] = 1;
    if (!stillIn) {
        action[9] = kActionFold;
    } else {
        // His all-in asks exactly the seats that now owe chips: all of them
        // when it lifted the level, nobody new when it only called.
        action[9] = kActionBet;
        // After an all-in of 600, a seat that has bet 200 gets a turn, while one already at 600
        // does not.
        const int level = betLevel(0);
        for (int s = 0; s < 9; ++s)
            if (!seatEmpty[s] && !outOfBetting[s] && !seatAllIn(*this, s) && bet[s] < level) toAct[s] = 1;
    }

    drawLabelBox(*this);
    if (stillIn) {
        drawLabel(*this, kAllInCell, 24);
    } else {
        drawLabel(*this, kFoldCell, 27);
        // The folded hand stays readable as text.
        const int x = humanColumnX();
        const int cards = gameKind == 1 ? 2 : 4;
        if (gameKind == 1) eraseRect(428, 539, x + 10, x + 119);
        else eraseRect(428, 539, x + 1, x + 154);
        for (int c = 0; c < cards; ++c) drawCardText(humanHoleCards[c].suit, humanHoleCards[c].rank, x, 430, c);
    }
    betting::playSound(Sound::Fold);
    for (int& asked : humanAskedInStreet) asked = 0;

    passAndFollow(*this, street >= 2 ? 4 : 1);
    passAndFollow(*this, 100);
    if (allIn != 0) betting::playSound(Sound::Fold);
    outOfBetting[9] = 1;

    // Before the turn, the seats that can still bet lose their last action and get a new turn,
    // starting from the small-blind seat.
    if (street < 2) {
        loopSeat = firstSeat;
        for (int s = 0; s < 10; ++s) {
            if (outOfBetting[s] || seatAllIn(*this, s)) continue;
            action[s] = kActionNone;
            toAct[s] = 1;
        }
        // With at most one computer seat able to bet there is nothing left to ask, so no further
        // betting pass is made here.
        if (seatsDone(*this) >= 9) {
            endStreet();
            drawImage(picture::kBetBar, 151, 326, 0);
            return;
        }
    }

    // One pass per street at most: the river always ends it.
    for (int pass = 0; pass < 4; ++pass) {
        const int before = street;
        endStreet();
        // Returning here keeps endBettingAndStreet from closing the hand that has just been dealt.
        if (street == 0 && before != 0) {  // a new hand began in the settlement
            drawImage(picture::kBetBar, 151, 326, 0);
            return;
        }
        if (street >= 3) break;
        passAndFollow(*this, 4);
        passAndFollow(*this, 100);
        // A human who still has a turn and owes at least a big blind keeps the loop going even
        // when nine seats are done.
        const bool humanOwes = toAct[9] && betLevel(0) - bet[9] >= bigBlind;
        if (seatsDone(*this) > 8 && !humanOwes) break;
    }
    // Reached when the river comes or betting is no longer possible; closing the betting first
    // lets endStreet finish the hand.
    endBettingAndStreet(*this);
    drawImage(picture::kBetBar, 151, 326, 0);
}
