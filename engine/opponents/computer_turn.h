#pragma once

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_geometry.h"

// The steps of one computer seat's turn inside Game::computerBettingLoop:
// its hand strength and play threshold, its planned bet levels and the choice
// of its action. They are free functions over the engine object so that each
// stage can be exercised on a hand-built table without running the loop.
namespace opponents {

// Values the loop fixes once per call.
struct LoopFrame {
    int cap = 0;            // copy of Game::raiseCap
    int mr = 0;             // the raise room
    int allInComputers = 0; // seats 0..8 with an all-in record
    int outComputers = 0;   // seats 0..8 folded or empty
    // The Omaha flush-check value of each seat, 0 for a seat that did not
    // go through the check in this call.
    int flushCheckV[9] = {};
};

// Everything the strength step works out for the seat being served; the
// planning and choice steps read it.
struct SeatTurn {
    int seat = 0;
    int x = 0, y = 0;          // the seat's action-label position
    int facing = 0;            // someone has put chips in against the seat
    int othersToAct = 0;       // other seats that can still act
    int othersPlans = 0;       // 0: nothing to call
    int rel = 0;               // +P: a weaker opponent exists, -P: none
    int pressure = 0;
    int p2 = 0;                // players in the hand at this turn
    double unit = 0.0;         // the bet unit u
    int thr = 0;               // the play threshold
    int caution = 0;           // c
    int entryPlan = 0;         // E: the plan of the current half at entry
    int loose = 0;
    int omahaDraw = 0;         // o
    bool play = false;         // PLAY (true) or WEAK
    int lastDraw = 0;          // scratch draw the planning step leaves
};

// Watches the play from outside (tests and the headless table): told when a
// call of the loop begins, around each seat that a pass serves, and when a
// hand is about to be settled (before the bets are corrected).
class LoopObserver {
public:
    virtual ~LoopObserver() = default;
    virtual void loopEntered(const Game&, int /*mode*/) {}
    virtual void seatServed(const Game&, int /*seat*/, bool /*after*/) {}
    virtual void handSettling(const Game&) {}
};

// No observer unless one is installed; the loop only tests the pointer.
extern LoopObserver* loopObserver;

// ---- Shared readings of the table ---------------------------------------

// The seat's planned level of the current half of the hand.
inline int& currentPlan(Game& g, int seat)
{
    return street <= 1 ? g.plannedBetEarly[seat] : g.plannedBetLate[seat];
}

// The board value of the current street; 0 before the flop.
inline int boardValueNow(const Game& g)
{
    return street > 0 ? g.boardValue[street - 1] : 0;
}

inline int& valueB(Game& g, int seat) { return g.handBasic.value[seat]; }
inline int& valueS(Game& g, int seat) { return g.handStrait.value[seat]; }
inline int& valueF(Game& g, int seat) { return g.handFlash.value[seat]; }

// A plan computed from the real bet unit, truncated to whole chips. The unit
// of a seat down to its last chips can be enormous; the plan is held to an
// amount that later sums of chip amounts cannot overflow.
inline int planChips(double amount)
{
    constexpr double kLargestPlan = 100000000.0;
    if (amount > kLargestPlan) return static_cast<int>(kLargestPlan);
    if (amount < -kLargestPlan) return static_cast<int>(-kLargestPlan);
    return static_cast<int>(amount);
}

inline int holeRank(const Game& g, int seat, int k) { return g.holeCards[seat][k].rank; }

inline int totalRaisesInStreet(const Game& g)
{
    int total = 0;
    for (int k = 0; k < 10; ++k) total += g.raisesInStreet[k];
    return total;
}

// Steps from the small-blind seat to the seat, counting round the nine
// computer seats.
inline int seatPosition(const Game& g, int seat)
{
    int pos = 0;
    for (int k = g.firstSeat; k % 9 != seat; ++k) ++pos;
    return pos;
}

// The street code handed to the bet routine.
inline int streetCode() { return street <= 1 ? street : street + 1; }

// Label position of a computer seat.
inline void labelPosition(int seat, int& x, int& y)
{
    x = actionLabelX(seat);
    y = actionLabelY(seat);
}

// ---- Hand strength and play threshold -----------------------------------

// The Omaha flush check of the rating pass (game kind 2 only).
void omahaFlushCheck(Game& g, LoopFrame& frame, int seat);
// The four-flush rule and the seat's relative strength.
void rateOwnStrength(Game& g, const LoopFrame& frame, SeatTurn& turn);
// The facing flag, the others-to-act count and the other seats' plans.
void readFacing(Game& g, SeatTurn& turn);
// True when nobody else can act and the seat has matched the highest bet.
bool needNotAct(const Game& g, const SeatTurn& turn);
// Pressure, board rules, threshold, caution, unit and the verdict.
void finishStrength(Game& g, const LoopFrame& frame, SeatTurn& turn);

// ---- Planned bet levels (PLAY only) -------------------------------------

void planBets(Game& g, const LoopFrame& frame, SeatTurn& turn);

// ---- Action choice -------------------------------------------------------

void choosePlayAction(Game& g, const LoopFrame& frame, SeatTurn& turn);
void chooseWeakAction(Game& g, const LoopFrame& frame, SeatTurn& turn);

// The raise cap as it binds the computer seats: their own raises have
// reached a per-player cap, or four raises are in with a cap per street.
bool raiseCapReached(const Game& g, int cap, int seat);

// The raise cap and the raise room a call of the loop works with.
LoopFrame fixLoopFrame(Game& g);

// The work after a seat's action: the money redrawn, the pause, a seat with
// nothing behind put all-in, the plan cleared, the action sound.
void afterAction(Game& g, int seat);

// Checks, calls or goes all-in without the action routines.
void checkOrCallHere(Game& g, SeatTurn& turn);

}  // namespace opponents
