// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

int Game::raisePanelClick(int, int, int) { return 0; }
void Game::drawStartScreen() { }
void Game::leaveStartScreen() { }
