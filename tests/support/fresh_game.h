#pragma once

#include "engine/game.h"

// Puts the global engine object and every global of the engine back into
// their start-of-process state (every member zero, the analysers freshly
// constructed, the random generator at its first seed), so that no table
// inherits anything from the one before; in a program that links the
// window's test support, the window unit too. Every table builder of the
// tests starts with it.
void freshGame();

// What freshGame() runs after the engine's reset: the reset of the layers
// above, installed by their test support.
void setResetAboveEngine(void (*reset)());
