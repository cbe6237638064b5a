#pragma once

#include "engine/game.h"

// A bet, raise or all-in by `raiser` has lifted the level: every other seat
// still in the betting must act again before the street can end (the human
// gets his buttons, the computer seats answer in their pass), and each of
// them has one more raise to face.
void reopenAction(Game& g, int raiser);
