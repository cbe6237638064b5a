#pragma once

// The few window controls that a new game, a new hand and the deal move:
// the screen's width (it decides which seats are used), the bet slider's
// range and position, the tactic slider's place, the tournament lobby menu
// item and the lobby's title. A test may install hooks in their place; with
// none installed the screen and the sliders are the table view's
// (engine/table/table_view.h), the lobby item does nothing until the
// window installs it, and the lobby's title is kept here until the window
// installs its title label in its place.
namespace window_controls {

struct Hooks {
    int (*screenWidth)() = nullptr;
    void (*setBetSliderRange)(int minimum, int maximum) = nullptr;
    // Runs the slider's change handler as a move by the human would.
    void (*setBetSliderPosition)(int position) = nullptr;
    void (*placeTacticSlider)(int left, int top) = nullptr;
    void (*enableLobbyMenuItem)(int enabled) = nullptr;
    const char* (*lobbyTitle)() = nullptr;
    void (*setLobbyTitle)(const char* title) = nullptr;
};
Hooks& hooks();

// Screen width in pixels.
int screenWidth();
// Screens at least this wide seat the players of the wide layout.
constexpr int kWideScreen = 899;

void setBetSliderRange(int minimum, int maximum);
void setBetSliderPosition(int position);
void placeTacticSlider(int left, int top);
// Hides the bet slider under the window's lower edge and lets the raise
// panel reopen the action again.
void hideBetSlider();
void enableLobbyMenuItem(int enabled);
// The lobby's title label: the tournament's title, which also tells the
// Double Stake tournament apart ("" before any tournament).
const char* lobbyTitle();
void setLobbyTitle(const char* title);

}  // namespace window_controls
