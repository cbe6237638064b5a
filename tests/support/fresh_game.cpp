/*
 * Resets the engine first, then runs the installed reset, if any.
 */
#include "support/fresh_game.h"

#include "engine/globals.h"

namespace {

void (*resetAbove)() = nullptr;

}  // namespace

void setResetAboveEngine(void (*reset)()) { resetAbove = reset; }

void freshGame()
{
    resetEngineGlobals();
    if (resetAbove) resetAbove();
}
