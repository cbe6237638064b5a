#include "support/fresh_game.h"

#include <new>

void freshGame()
{
    game.~Game();
    new (&game) Game();
}
