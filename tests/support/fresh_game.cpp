#include "support/fresh_game.h"

#include "engine/globals.h"
#include "presentation/start_up.h"

void freshGame()
{
    resetEngineGlobals();
    resetWindowUnit();
}
