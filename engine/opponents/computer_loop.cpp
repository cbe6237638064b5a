// The computer players' turn: seats 0..8 act in seat order, each deciding for
// itself, and the passes repeat while the human no longer takes part, until
// the human must act or nobody must act.
#include <cstring>

#include "engine/opponents/computer_turn.h"
#include "engine/table/seat_state.h"
#include "engine/table/table_view.h"

opponents::LoopObserver* opponents::loopObserver = nullptr;

using opponents::LoopFrame;
using opponents::SeatTurn;

namespace {

// A pass never ends a call with a seat left that it could still serve, so
// the loop stops on its own; this only guards against a state in which
// every pass re-opens the betting.
constexpr int kPassBackstop = 500;

bool humanInBetting(const Game& g) { return g.outOfBetting[9] == 0; }

bool servesBeforeHuman(int mode) { return mode == 0 || mode == 3; }

bool inRange(const Game& g, int mode, int seat)
{
    return !servesBeforeHuman(mode) || g.loopSeat == 0 || seat >= g.loopSeat;
}

// Cards a rating reads: the hole cards before the flop, the best five after.
int ratedCount()
{
    if (street > 0) return 5;
    return gameKind == 1 ? 2 : 4;
}

void countSeats(const Game& g, LoopFrame& frame)
{
    int out = 0;
    for (int s = 0; s < 9; ++s) {
        if (seatAllIn(g, s)) ++frame.allInComputers;
        out += g.outOfBetting[s];
    }
    frame.outComputers = out - frame.allInComputers;
}

void rateHuman(Game& g)
{
    const int n = ratedCount();
    g.handBasic.analysePairs(g.humanHand, 9, n);
    g.handFlash.analyseFlush(g.humanHand, 9, n);
    g.handStrait.analyseStraight(g.humanHand, 9, n);
}

// Rates computer seat s afresh: its best five after the flop, the rating
// sequence of the analysers with the sorts they need, then the best flush
// and straight values over all its combinations.
void rateSeat(Game& g, int s)
{
    const int n = ratedCount();
    Card hole[4];
    if (street > 0) {
        std::memcpy(hole, g.seatHand[s], sizeof hole);
        g.copyBestFive(s, s + 1);
    }
    Card* row = g.seatHand[s];
    g.handBasic.analysePairs(row, s, n);
    if (g.handBasic.kind[s] < 2) {
        for (int& m : g.handBasic.mark[s]) m = 0;
        g.sortSeatHoleCardsByCode();
        const int f = g.handFlash.analyseFlush(row, s, n);
        g.sortSeatCardsByRank(0, 9, g.seatHand, 1, 0);
        g.handFlash.markFlushCards(row, s, n);
        if (f != 2) {
            const int t = g.handStrait.analyseStraight(row, s, n);
            if (f == 1 && t == 1)
                for (int& m : g.handStrait.mark[s]) m = 0;
            if (f == 0 && t == 0) {
                g.handBasic.kind[s] = 0;
                for (int& m : g.handBasic.mark[s]) m = 0;
                g.handBasic.analysePairs(row, s, n);
            }
        }
    }
    if (street > 0) {
        std::memcpy(g.seatHand[s], hole, sizeof hole);
        if (g.handValues[s][1] > g.handFlash.value[s]) g.handFlash.value[s] = g.handValues[s][1];
        if (g.handValues[s][2] > g.handStrait.value[s]) g.handStrait.value[s] = g.handValues[s][2];
    }
}

void ratingPass(Game& g, LoopFrame& frame, int mode)
{
    for (int s = 0; s < 9; ++s) {
        rateSeat(g, s);
        if (!inRange(g, mode, s)) continue;
        if (g.outOfBetting[s] != 0) g.action[s] = kActionFold;
        else if (g.toAct[s] != 0) opponents::omahaFlushCheck(g, frame, s);
    }
}

void playActionSound(Game& g, int seat)
{
    if (g.lastComputerAction == kActionNone || soundOn == 0) return;
    switch (g.lastComputerAction) {
    case kActionFold: playSound(Sound::Fold); break;
    case kActionCheck: playSound(Sound::Check); break;
    case kActionCall: playSound(Sound::Call); break;
    case kActionBet:
    case kActionRaise: g.playBetSound(seat); break;
    default: break;
    }
}

}  // namespace

LoopFrame opponents::fixLoopFrame(Game& g)
{
    LoopFrame frame;
    frame.cap = g.raiseCap;
    frame.mr = g.maxRaise();
    // Pot Limit and No Limit: the computers raise at most half the room.
    if (g.structure >= kPotLimit && frame.mr > 4 * g.bigBlind) frame.mr = frame.mr / 2 / 10 * 10;
    return frame;
}

void opponents::afterAction(Game& g, int s)
{
    g.toAct[s] = 0;
    g.drawTableMoney(0);
    if (!(soundOn != 0 && soundResult != 0)) g.pause(10, kOrdinaryPause);
    if (g.stack[s] <= g.bet[s]) {
        g.bet[s] = g.stack[s];
        // Every seat with nothing behind leaves the betting, whatever other
        // all-ins the hand has seen; only the short-stack rule of the money
        // display is once per hand.
        if (!seatAllIn(g, s) || g.outOfBetting[s] == 0) {
            const bool fresh = !seatAllIn(g, s);
            g.markAllIn(s);
            if (fresh) g.allInCount += 1;
        }
        g.lastComputerAction = kActionFold;
    }
    if (g.lastComputerAction < kActionBet) opponents::currentPlan(g, s) = 0;
    playActionSound(g, s);
}

namespace {

// One seat's turn in the deciding pass.
void serveSeat(Game& g, const LoopFrame& frame, int s)
{
    SeatTurn turn;
    turn.seat = s;
    opponents::labelPosition(s, turn.x, turn.y);
    opponents::rateOwnStrength(g, frame, turn);
    opponents::readFacing(g, turn);
    if (opponents::needNotAct(g, turn)) {
        g.toAct[s] = 0;
        return;
    }
    opponents::finishStrength(g, frame, turn);
    if (turn.play) {
        opponents::planBets(g, frame, turn);
        opponents::choosePlayAction(g, frame, turn);
    } else {
        opponents::chooseWeakAction(g, frame, turn);
    }
    opponents::afterAction(g, s);
}

bool anyoneToAct(const Game& g)
{
    for (int k = 0; k < 10; ++k)
        if (g.toAct[k] != 0) return true;
    return false;
}

// A computer seat that a later pass would serve.
bool anyComputerToServe(const Game& g)
{
    for (int s = 0; s < 9; ++s)
        if (g.outOfBetting[s] == 0 && g.toAct[s] != 0) return true;
    return false;
}

}  // namespace

void Game::computerBettingLoop(int mode)
{
    if (opponents::loopObserver) opponents::loopObserver->loopEntered(*this, mode);
    LoopFrame frame = opponents::fixLoopFrame(*this);
    lastComputerAction = kActionNone;

    if (mode == 100 && humanInBetting(*this) && allInRecord[9].street == 0 && bet[9] + bigBlind < stack[9])
        mode = 3;

    if (street > 0) {
        evaluateHands();
        copyBestFive(0, 9);
    }
    rateHuman(*this);
    countSeats(*this, frame);

    // The last computer seat standing against a folded human takes the pot
    // without deciding anything.
    if (seatFolded(*this, 9) && frame.outComputers == 8 && frame.allInComputers == 0) {
        for (int s = 0; s < 9; ++s)
            if (toAct[s] != 0) action[s] = kActionCall;
        toAct[9] = 0;
        return;
    }

    const bool humanIn = humanInBetting(*this);
    if (humanIn && humanAskedInStreet[street] == 0 && servesBeforeHuman(mode) && toAct[9] != 0)
        humanAskedInStreet[street] = 1;
    if (servesBeforeHuman(mode) && humanIn) flowMode = 1;
    if ((mode == 1 || mode == 4) && humanIn && flowMode != 0) return;

    for (int passes = 1;; ++passes) {
        ratingPass(*this, frame, mode);
        for (int s = 0; s < 9; ++s)
            if (inRange(*this, mode, s) && outOfBetting[s] == 0 && toAct[s] != 0) {
                if (opponents::loopObserver) opponents::loopObserver->seatServed(*this, s, false);
                serveSeat(*this, frame, s);
                if (opponents::loopObserver) opponents::loopObserver->seatServed(*this, s, true);
            }

        const bool humanStillIn = humanInBetting(*this);
        if ((mode != 100 && humanStillIn) || !anyoneToAct(*this)) break;
        // A must-act flag that no pass serves (the human's, or a seat out
        // of the betting) would otherwise keep the passes going for ever.
        if (!anyComputerToServe(*this) || passes >= kPassBackstop) break;
        if (!humanStillIn) mode = mode == 100 ? 3 : 100;
    }

    if (humanInBetting(*this) && toAct[9] != 0 && soundOn != 0 && (handState == kPreflopOpen || handState == kStreetOpen))
        playSound(Sound::HumanTurn);
}
