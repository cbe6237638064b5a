// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::humanActionClick(int, int) { }
int Game::humanBet(int, int, int) { return 0; }
void Game::playOutHand(int) { }
