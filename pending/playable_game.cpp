// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
#include "engine/game.h"

void Game::drawStartScreen() { }
void Game::leaveStartScreen() { }

// The bet slider's range, until the window's slider is joined up.
#include "presentation/bet_slider.h"
int betSliderMinimum() { return 0; }
int betSliderMaximum() { return 0; }
void setBetSliderMinimum(int) { }

#include "presentation/start_screen.h"
void startScreenClick(int, int) { }
