// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::drawOptionsScreen() { }
void Game::toggleOpponent(int, int) { }
void Game::trimLineUp() { }
void Game::reducePlayerCount(int) { }
