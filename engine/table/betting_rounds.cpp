// The measures every betting decision shares: the amount to match, the
// largest raise the structure allows, going all-in with its share of the pot,
// and closing the betting of a hand.
#include <algorithm>
#include <cstdint>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/pot_limit.h"
#include "engine/table/reopen_action.h"
#include "engine/table/seat_state.h"

namespace {

constexpr int kNoActiveRemaining = 500000;  // betLevel(1) with nobody to measure
constexpr int kNoSmallestStack = 499999;    // maxRaise step 1 with nobody in
constexpr int kNoSmallestAfterCall = 420000;

}  // namespace

int Game::betLevel(int mode)
{
    if (mode == 0) {
        int level = 0;
        for (int s = 0; s < 10; ++s) level = std::max({level, bet[s], lastBet[s]});
        return level;
    }
    int smallest = kNoActiveRemaining;
    int largest = 0;
    for (int s = 0; s < 10; ++s) {
        if (seatEmpty[s] || outOfBetting[s]) continue;
        const int remaining = stack[s] - bet[s];
        if (remaining <= 0) continue;
        smallest = std::min(smallest, remaining);
        largest = std::max(largest, remaining);
    }
    maxRemaining = largest;
    return smallest;
}

namespace {

// The seat whose Pot Limit bound counts when the caller names none.
int askingSeat(Game& g)
{
    if (g.handState >= kRaisePanelPreflop) return 9;
    const int level = g.betLevel(0);
    int seat = 9, least = -1;
    for (int s = 0; s < 10; ++s) {
        if (g.seatEmpty[s] || g.outOfBetting[s]) continue;
        const int toCall = std::max(0, level - g.bet[s]);
        if (least < 0 || toCall < least) {
            least = toCall;
            seat = s;
        }
    }
    return seat;
}

}  // namespace

int Game::maxRaise(int raiser)
{
    int a = kNoSmallestStack;
    for (int s = 0; s < 10; ++s)
        if (!outOfBetting[s]) a = std::min(a, stack[s] - bet[s]);

    int c = 0;
    if (structure == kLimit || countBetsMode == 0) {
        c = raiseCap;
    } else if (structure == kNoLimit) {
        // The human's chips bound the raise for the computer seats as well.
        const int humanRemaining = stack[9] - bet[9];
        if (allInRecord[9].share != 0) c = 2 * a / 3;
        else if (humanRemaining > 300) c = (humanRemaining - 100) * 2 / 3;
        else c = 3 * a / 7;
    } else if (structure == kPotLimit) {
        // The pot after the raiser's call, not the pot with that call
        // counted a second time.
        c = potLimitRaise(*this, raiser >= 0 && raiser < 10 ? raiser : askingSeat(*this));
    }

    const bool panelOpen = handState >= kRaisePanelPreflop;
    if (panelOpen && structure != kLimit &&
        (countBetsMode != 0 || stack[9] - betLevel(0) < raiseCap)) {
        a = stack[9] - betLevel(0);
        if (structure != kPotLimit) c = a;
    }

    a = std::max(a, bigBlind);
    c = std::max(c, bigBlind);

    if (handState < kRaisePanelPreflop) {
        // A computer seat asks: nobody can be raised beyond what he can call.
        const int level = betLevel(0);
        a = kNoSmallestAfterCall;
        for (int s = 0; s < 10; ++s) {
            if (outOfBetting[s]) continue;
            const int afterCall = stack[s] - level;
            if (afterCall > 0) a = std::min(a, afterCall);
        }
    }

    if (spriteFrame == kRichestOpponentMode) {
        int richest = 0;
        for (int s = 0; s < 9; ++s)
            if (!outOfBetting[s] && !seatAllIn(*this, s)) richest = std::max(richest, stack[s] - bet[s]);
        if (richest > 0 && richest < a && richest < c) return richest;
    }
    return std::min(a, c);
}

void Game::markAllIn(int seat)
{
    const int level = betLevel(0);
    if (level == 0) return;
    outOfBetting[seat] = 1;
    action[seat] = kActionFold;
    toAct[seat] = 0;
    AllInRecord& record = allInRecord[seat];
    if (record.street == 0) record.street = street + 1;
    if (record.street == street + 1) {
        // What the seat can win of the others' bets, in proportion to its own.
        std::int64_t others = 0;
        for (int s = 0; s < 10; ++s) others += bet[s];
        others -= bet[seat];
        const std::int64_t share = others * bet[seat] / level;
        record.share = static_cast<int>(share / 10 * 10);
    }
    allInHappened = 1;
}

int Game::othersCanBet(int seat)
{
    bool otherAllIn = false;
    bool otherBetting = false;
    for (int s = 0; s < 10; ++s) {
        if (s == seat) continue;
        if (seatAllIn(*this, s)) otherAllIn = true;
        else if (!outOfBetting[s]) otherBetting = true;
    }
    return otherAllIn && !otherBetting ? 0 : 1;
}

int Game::lastActor()
{
    return lastActorSeat == 9 ? 0 : lastActorSeat;
}

void Game::endBetting()
{
    if (handOver) return;
    handState = kHandOver;
    street = 3;
    for (int s = 0; s < 10; ++s) {
        if (toAct[s]) action[s] = outOfBetting[s] ? kActionFold : kActionCall;
        toAct[s] = 0;
    }
}

void reopenAction(Game& g, int raiser)
{
    for (int s = 0; s < 10; ++s) {
        if (s == raiser || g.seatEmpty[s] || g.outOfBetting[s] || seatAllIn(g, s)) continue;
        g.toAct[s] = 1;
        ++g.raisesFaced[s];
    }
}
