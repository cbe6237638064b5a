#pragma once

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_state.h"
#include "support/table_fixture.h"

// Three players on the flop after each put 140 in and checked: seats 3, 6 and
// the human, big blind 40, no cap on raises; the human is to act with the
// raise panel open. The caller deals the cards first.
inline void openFlopRaisePanel(int structure, int stack3, int stack6, int stack9)
{
    table::seat(3, stack3, 140);
    table::seat(6, stack6, 140);
    table::seat(9, stack9, 140);
    game.bigBlind = 40;
    game.structure = structure;
    game.raiseCap = 999;
    game.pot = 420;
    game.streetStartLevel = 140;
    game.playersInHand = 3;
    game.action[3] = game.action[6] = 1;
    street = 1;
    game.handState = 11;
    skipDelays = 1;
    pendingRaise = 0;
    suppressReopen = 0;
    tableUpdateState = 0;
    betControlsLocked = 117;  // as the click dispatcher holds it around a panel click
}
