#pragma once

#include "engine/game.h"

// The human is done with the river. The hand is over only through its
// settlement: a settled hand shows its end, a river whose betting is closed
// is settled now, and one in which a seat still has to act goes on.
void endRiverForHuman(Game& g);
