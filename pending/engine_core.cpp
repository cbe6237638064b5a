// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

AnalisBasic::AnalisBasic() : mark{}, kind{}, value{} {}
void AnalisBasic::analysePairs(const Card*, int, int) {}
int AnalisWithStrait::analyseStraight(const Card*, int, int) { return 0; }
AnalisWithFlash::AnalisWithFlash() { for (int& c : oddCard) c = -1; }
int AnalisWithFlash::analyseFlush(const Card*, int, int) { return 0; }
void AnalisWithFlash::markFlushCards(const Card*, int, int) {}
int Game::seatCard(int, int) { return 0; }
void Game::setSeatCard(int, int, int) { }
int Game::humanCard(int) { return 0; }
void Game::setHumanCard(int, int) { }
int Game::boardCard(int) { return 0; }
void Game::setBoardCard(int, int) { }
int Game::humanComboCard(int, int) { return 0; }
int Game::seatComboCard(int, int, int) { return 0; }
void Game::sortSeatCardsByRank(int, int, Card (*)[5], int, int) { }
void Game::sortHumanHoleCardsByRank() { }
void Game::sortSeatHoleCardsByCode() { }
void Game::sortHumanComboByRank(int) { }
void Game::sortSeatCombosByCode(int) { }
void Game::dealHand() { }
void Game::setDefaults() { }
void Game::setupSeats() { }
void Game::startDefaultGame() { }
void Game::newGame() { }
void Game::resetHand() { }
void Game::postBlinds() { }
void Game::buildCombinations() { }
void Game::evaluateHands() { }
void Game::copyBestFive(int, int) { }
