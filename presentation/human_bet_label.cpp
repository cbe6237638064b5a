#include "presentation/human_bet_label.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/table_rules.h"

namespace {

// His last bet or raise as made: its amount, and the street, action code and
// total put in that tell whether it is still the bet on show.
struct MadeBet {
    bool valid = false;
    int amount = 0;
    int street = 0;
    int action = 0;
    int putIn = 0;
};

MadeBet made;

}  // namespace

void rememberHumanBet(const Game& g, int putInBefore)
{
    // A refused amount leaves his bet as it was; an all-in is labelled as such.
    if (g.bet[9] == putInBefore || g.bet[9] >= g.stack[9]) return;
    if (g.action[9] != 10 && g.action[9] != 20) {
        made.valid = false;
        return;
    }
    made = {true, amountTextValue(g.seatAmountText[9]), street, g.action[9], g.bet[9]};
}

int humanLabelAmount(const Game& g)
{
    // Anything else since (a new street or hand, a call, a blind, a restored
    // game) leaves the amount text as the engine wrote it.
    if (made.valid && made.street == street && made.action == g.action[9] && made.putIn == g.bet[9])
        return made.amount;
    return amountTextValue(g.seatAmountText[9]);
}
