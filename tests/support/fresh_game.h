#pragma once

#include "engine/game.h"

// Puts the global engine object and every global of the engine and of the
// window unit back into their start-of-process state (every member zero,
// the analysers freshly constructed, the random generator at its first
// seed), so that no table inherits anything from the one before. Every
// table builder of the tests starts with it.
void freshGame();
