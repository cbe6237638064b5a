// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::saveGame(const char*) { }
void Game::restoreGame(const char*) { }
void Game::startTournament() { }
void Game::advanceTournament(int) { }
void Game::transferPlayer(int, int) { }
