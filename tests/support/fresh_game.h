#pragma once

#include "engine/game.h"

// Puts the global engine object back into its start-of-process state: every
// member zero, the analysers freshly constructed.
void freshGame();
