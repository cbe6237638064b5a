#pragma once

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/seat_geometry.h"
#include "engine/table/table_view.h"
#include "engine/image_table.h"

// Drawing and pacing shared by the computer players' action routines.
namespace action_drawing {

// Cells of the action-label strip.
enum LabelCell { kBetCell = 0, kRaiseCell = 1, kCallCell = 2, kCheckCell = 3, kFoldCell = 4, kAllInCell = 6 };


// The plate under a seat's action label.
inline void drawLabelPlate(Game& g, int x, int y) { g.drawImage(picture::kLabelPlate, x - 12, y - 7, 0); }

// One cell of the action-label strip at (x, y - 4).
inline void drawLabel(Game& g, int cell, int x, int y) { g.drawNumber(cell, picture::kActionLabels, x, y - 4, 0); }

// Paints the background over a folded seat's cards, rows top..bottom.
inline void eraseSeatCards(Game& g, int x, int top, int bottom)
{
    if (gameKind == 2) g.eraseRect(top, bottom, x - 16, x + 117);
    else g.eraseRect(top, bottom, x - 12, x + 104);
}

// The cards of a folded seat, rows by the seat's row.
inline void eraseFoldedCards(Game& g, int seat, int x)
{
    if (inTopRow(seat)) eraseSeatCards(g, x, 0, 106);
    else eraseSeatCards(g, x, 428, 538);
}

// The pace of the computer players: a short wait unless the action's sound
// has already taken that time.
inline void actionPause(Game& g, unsigned ticks)
{
    if (!(soundOn != 0 && soundResult != 0)) g.pause(ticks, kOrdinaryPause);
}

inline int labelX(int seat) { return actionLabelX(seat); }
inline int labelY(int seat) { return actionLabelY(seat); }

}  // namespace action_drawing
