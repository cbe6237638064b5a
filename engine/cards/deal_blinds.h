#pragma once

#include "engine/game.h"

// The deal's second posting of the blinds, over the seats that
// Game::postBlinds used: with three or more players both blinds must act
// again (the small blind to complete, the big blind for its option) and the
// seat after the big blind acts first; heads-up the one blind seat holds a
// full big blind and the other player acts first. Sets Game::loopSeat.
void postBlindsAgain(Game& g);
