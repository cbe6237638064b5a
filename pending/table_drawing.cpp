// Operations whose real bodies have not been written yet. Each one leaves
// this file when it is built; the file goes when it is empty.
//
// The canvas, the speakers and the main window's controls: until they are
// joined up, nothing reaches the screen, no time passes in a pause, no sound
// plays, and the window counts as the 800 x 592 base window with no controls.
#include <cstdint>

#include "presentation/screen_output.h"
#include "presentation/window_access.h"

void paintWholePicture(const char*, int, int) { }
void paintStripCell(const char*, int, int, int, int) { }
void paintTile(const char*, int, int, int, int) { }
void paintGaugeBar(const char*, int, int, int) { }
void paintText(int, int, const char*, std::uint32_t, const char*, int) { }
void paintLine(int, int, int, int) { }
void setPaintPen(std::uint32_t) { }
void waitMilliseconds(std::uint32_t) { }
int playWave(const char*, bool) { return 0; }

int screenWidth() { return 1024; }
int screenHeight() { return 768; }
int windowWidth() { return 800; }
int windowHeight() { return 592; }
bool betSliderShown() { return false; }
int betSliderPosition() { return 0; }
void setBetSliderRange(int, int) { }
void setBetSliderPosition(int) { }
void showBetSlider(int, int) { }
void parkBetSlider() { }
void placeTacticSlider(int, int) { }
void moveWindowTo(int, int) { }
void moveOverlayPanels(int, int) { }
void placeBlindButtons(int, int) { }
