// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::drawImage(int, int, int, int) { }
void Game::eraseRect(int, int, int, int) { }
void Game::drawNumber(int, int, int, int, int) { }
void Game::drawText(int, int, const char*, int, int, int) { }
void Game::drawCardText(int, int, int, int, int) { }
void Game::repaint() { }
void Game::drawTable() { }
void Game::drawSeatPanel(int) { }
void Game::drawSeatBetChips(int, int, int) { }
void Game::drawSeatStackChips(int, int, int) { }
void Game::drawWinnings() { }
void Game::drawBlindSelector(int) { }
void Game::drawTableMoney(int) { }
void Game::pause(std::uint32_t, int) { }
void Game::playBetSound(int) { }
