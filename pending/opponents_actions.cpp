// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::computerCheckOrCall(int, int, int, int) { }
int Game::computerBlindOption(int, int, int) { return 0; }
int Game::passesContinueTest(int) { return 0; }
int Game::wantsToRaise(int, int) { return 0; }
void Game::computerBet(int, int, int, int, int) { }
void Game::computerRaise(int, int, int, int, int) { }
void Game::computerCallOrFoldByValue(int, int, int, int) { }
void Game::computerCallOrFoldByChance(int, int, int, int) { }
