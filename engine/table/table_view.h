#pragma once

#include <cstdint>

#include "engine/globals.h"

// What the table shows and plays while the rules run: the drawing, the
// pauses, the sounds, the two sliders, the message box and the screen's
// width, and the two window operations the rules start (the raise panel's
// click and the line-up's fit to the screen). The window implements this view
// and installs it at start-up. With none installed the table runs headless:
// nothing is drawn or played, no pause waits, the screen counts as that of
// the 800 x 592 base window and the sliders as absent, so hidden.

// Every sound the game plays, by the event that plays it (the window holds
// the wave file of each).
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

class TableView {
public:
    virtual ~TableView() = default;

    // The drawing operations of Game (engine/game.h), by the same names.
    virtual void drawImage(int type, int x, int y, int param) = 0;
    virtual void eraseRect(int top, int bottom, int left, int right) = 0;
    virtual void drawNumber(int value, int type, int x, int y, int step) = 0;
    virtual void drawText(int x, int y, const char* text, int colour, int size, int font) = 0;
    virtual void drawCardText(int suit, int rank, int x, int y, int row) = 0;
    virtual void repaint() = 0;
    virtual void drawTable() = 0;
    virtual void drawSeatPanel(int seat) = 0;
    virtual void drawSeatBetChips(int x, int y, int seatCode) = 0;
    virtual void drawWinnings() = 0;
    virtual void drawBlindSelector(int colour) = 0;
    virtual void drawTableMoney(int unused) = 0;
    virtual void pause(std::uint32_t ticks, int marker) = 0;

    // Plays the sound of the event; 1 when it plays.
    virtual int playSound(Sound s) = 0;
    // A modal box with OK and Cancel; the answer as the platform numbers it.
    virtual int okCancelBox(const char* text, const char* caption) = 0;
    virtual int screenWidth() = 0;

    virtual bool betSliderShown() = 0;
    virtual void setBetSliderRange(int minimum, int maximum) = 0;
    virtual void setBetSliderPosition(int position) = 0;
    virtual void parkBetSlider() = 0;
    virtual void placeTacticSlider(int left, int top) = 0;

    virtual int raisePanelClick(int state, int x, int p) = 0;
    virtual void trimLineUp() = 0;
};

// The installed view, or nullptr; installing nullptr makes the table headless.
void installTableView(TableView* view);
TableView* tableView();

// Plays the sound of the event while sound is on; does nothing otherwise.
void playSound(Sound s);

// A modal box with OK and Cancel; 0 while no view is installed.
int okCancelBox(const char* text, const char* caption);

int screenWidth();

// The bet slider of the raise panel (TrackBar1).
bool betSliderShown();
void setBetSliderRange(int minimum, int maximum);
void setBetSliderPosition(int position);
// Moves the slider under the window's lower edge and hides it.
void parkBetSlider();
// While 1, choosing an amount on the bet slider does not reopen the action.
inline constexpr int& suppressReopen = engineGlobals.suppressReopen;

// The tactic slider (TrackBar2), placed at a window position.
void placeTacticSlider(int left, int top);

// The screen the window shows: 0 table, 1..4 help pages, 5 options screen.
inline constexpr int& screenMode = engineGlobals.screenMode;
