#pragma once

#include "engine/game.h"

namespace tournament {

// Moves players from the fullest table to the emptiest while they differ by
// two or more, then breaks the smallest table (never the human's) when the
// others can seat all its players. The caller has counted every table's
// players into `Game::tablePlayers`.
void balanceTables(Game& g);

// Whether a player can be moved from one table to the other: the first has
// one to give (never the human), the second a free seat (never his).
bool canTransfer(const Game& g, int from, int to);

}  // namespace tournament
