#include "support/fresh_game.h"

#include "engine/globals.h"
#include "presentation/raise_panel.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

void freshGame()
{
    resetEngineGlobals();
    resetWindowState();
    resetRaisePanel();
    resetHeadlessWindowSize();
}
