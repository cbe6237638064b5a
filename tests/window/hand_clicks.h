#pragma once

#include "engine/game.h"
#include "window_session.h"

// A player's clicks through whole hands, for window tests that need a hand
// played on or a turn of the human's.
namespace hand_clicks {

inline bool panelStructure() { return game.structure != kLimit; }

inline bool humanMustAct() { return game.handState != kHandOver && game.toAct[9] && !game.outOfBetting[9]; }

inline void callOrCheck(WindowSession& s)
{
    if (panelStructure()) s.clickTable(buttons::kCallX, buttons::kCallRow);
    else s.clickTable(buttons::kLimitCallX, buttons::kLimitCallRow);
}

inline void fold(WindowSession& s)
{
    if (panelStructure()) s.clickTable(buttons::kFoldX, buttons::kFoldRow);
    else s.clickTable(buttons::kLimitFoldX, buttons::kLimitFoldRow);
}

// Checks or calls until the hand is over; false when it would not end.
inline bool finishHand(WindowSession& s)
{
    for (int clicks = 0; clicks < 60 && game.handState != kHandOver; ++clicks) callOrCheck(s);
    return game.handState == kHandOver;
}

// Plays hands out until the human has to act with the bet panel drawn.
inline void waitForHumansTurn(WindowSession& s)
{
    for (int hand = 0; hand < 6 && !humanMustAct(); ++hand) {
        finishHand(s);
        s.clickTable(buttons::kNextHandX, buttons::kNextHandRow);
    }
}

// The structure boxes, Limit, Pot Limit and No Limit from the top.
inline void chooseStructure(WindowSession& s, int structure)
{
    const int rows[] = {buttons::kLimitBoxRow, buttons::kPotLimitBoxRow, buttons::kNoLimitBoxRow};
    s.clickTable(buttons::kStructureX, rows[structure - kLimit]);
}

// Every seat's chips at the start of the hand: no hand creates or loses any.
inline int chipsInPlay()
{
    int total = 0;
    for (int seat = 0; seat < 10; ++seat) total += game.stack[seat];
    return total;
}

}  // namespace hand_clicks
