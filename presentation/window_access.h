#pragma once

#include "presentation/table_screen.h"

// What the table drawing needs to know of the main window and the screen,
// besides what the engine may call too (presentation/table_screen.h).
// Everything works without a window (engine tests create none): the window
// then counts as the 800 x 592 base window and its controls as absent, so
// hidden.

// Size of the window that stands in while none exists (800 x 592 at first,
// and after every start of the window unit); tests and tools that draw a
// larger layout without a window set it.
void setHeadlessWindowSize(int width, int height);

// The window's side of the screen width and the two sliders that the table
// view (engine/table/table_view.h) hands on.
int windowScreenWidth();
bool windowBetSliderShown();
void windowSetBetSliderRange(int minimum, int maximum);
void windowSetBetSliderPosition(int position);
void windowParkBetSlider();
void windowPlaceTacticSlider(int left, int top);

int screenHeight();
int windowWidth();
int windowHeight();

// The bet slider of the raise panel (TrackBar1).
int betSliderPosition();
// Places the slider with its top-left corner at a window position and shows it.
void showBetSlider(int left, int top);

// The window's position on the screen.
void moveWindowTo(int left, int top);

// The help, About, restore and save panels follow a relayout.
void moveOverlayPanels(int dx, int dy);

// The four big-blind buttons, their row's top-left corner.
void placeBlindButtons(int left, int top);
