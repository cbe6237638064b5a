#pragma once

// The picture numbers the table's drawing takes, with their files.
#include "presentation/image_table.h"

// Everything the engine may call of the window. The table's drawing and its
// pauses are Game members (engine/game.h) defined on the window's side; the
// rest is here: the sounds, the message box, the screen's width and the two
// sliders of the table. Everything works without a window (engine tests
// create none): the screen then counts as that of the 800 x 592 base window
// and the sliders as absent, so hidden.

// Every sound the game plays, by the event that plays it (presentation/sounds.h
// holds the wave file of each).
enum class Sound {
    DealCard,     // a seat is dealt while the deal is drawn
    ShowdownCard, // a seat's cards are turned face up at the showdown
    Fold,         // a fold or an all-in, the human's or a computer seat's
    Check,
    Call,
    BetSmall,     // a bet or raise of seats 0..2
    BetBig,       // a bet or raise of seats 3..8 and the human's
    HumanTurn,    // the computer pass ends and the human must act
    NewStreet,    // the turn or the river is dealt
    FirstHand,    // a hand dealt with seats 2..5 on equal stacks
    HandSettled,  // the settlement of a hand has been drawn
    TableWon,     // the human's table is won
    Warning,      // a refused or cut amount, a full table, no chips left
};

// Plays the sound of the event while sound is on; does nothing otherwise.
void playSound(Sound s);

// Plays a wave file; `wait`: return when it has ended. 1 when it plays.
int playWave(const char* file, bool wait);

// A modal box with OK and Cancel; the answer as the platform numbers it.
int okCancelBox(const char* text, const char* caption);

int screenWidth();

// The bet slider of the raise panel (TrackBar1).
bool betSliderShown();
void setBetSliderRange(int minimum, int maximum);
void setBetSliderPosition(int position);
// Moves the slider under the window's lower edge and hides it.
void parkBetSlider();
// While 1, choosing an amount on the bet slider does not reopen the action.
extern int suppressReopen;

// The tactic slider (TrackBar2), placed at a window position.
void placeTacticSlider(int left, int top);

// The screen the window shows: 0 table, 1..4 help pages, 5 options screen.
extern int screenMode;
