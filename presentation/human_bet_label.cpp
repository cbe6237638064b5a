#include "presentation/human_bet_label.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_state.h"
#include "presentation/table_rules.h"
#include "presentation/window_state.h"

namespace {

MadeBet& made = windowGlobals.humanMadeBet;

}  // namespace

HumanBetBefore beforeHumanBet(Game& g, bool raise)
{
    return {g.bet[9], g.betLevel(0), g.stack[9], raise};
}

void rememberHumanBet(const Game& g, const HumanBetBefore& before, int madeAmount)
{
    // All he had went in: the hand may be played out and settled by now.
    if (before.level + madeAmount >= before.stack) {
        made = {true, true, madeAmount, street, before.raise ? kActionRaise : kActionBet, before.level + madeAmount};
        return;
    }
    // A refused amount leaves his bet as it was.
    if (g.bet[9] == before.putIn) return;
    if (g.action[9] != kActionBet && g.action[9] != kActionRaise) {
        made.valid = false;
        return;
    }
    made = {true, false, amountTextValue(g.seatAmountText[9]), street, g.action[9], g.bet[9]};
}

int humanLabelAmount(const Game& g)
{
    // Anything else since (a new street or hand, a call, a blind, a restored
    // game) leaves the amount text as the engine wrote it.
    if (made.valid && !made.allIn && made.street == street && made.action == g.action[9] && made.putIn == g.bet[9])
        return made.amount;
    return amountTextValue(g.seatAmountText[9]);
}

bool humanAllInCutBack(const Game& g, CutBackLabel& label)
{
    if (g.allInRecord[9].street != kCutBack || !made.valid || !made.allIn) return false;
    // The return leaves his bet (and last bet) at the part that was matched.
    const int returned = made.putIn - g.lastBet[9];
    if (returned <= 0) return false;
    const int stands = made.amount - returned;
    label = stands > 0 ? CutBackLabel{made.action, stands} : CutBackLabel{kActionCall, 0};
    return true;
}
