// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::dealHand() { }
void Game::setDefaults() { }
void Game::setupSeats() { }
void Game::startDefaultGame() { }
void Game::newGame() { }
void Game::resetHand() { }
void Game::postBlinds() { }
