#pragma once

// The options screen (screen mode 5): big blind, raise cap or maximum bet,
// number of opponents, initial cash and the twelve opponent characters.

// What Game::optionsSection asks the drawing for.
enum OptionsSection {
    kOptionsBigBlind = 1,
    kOptionsRaiseCap = 2,
    kOptionsOpponentCount = 3,
    kOptionsInitialCash = 4,  // also redraws the big blind and raise cap boxes
    kOptionsCharacters = 5,   // also redraws the number of opponents
    kOptionsEverything = 16,
};

// The initial-cash choices.
inline constexpr int initialStakeTable[4] = {1000, 2000, 3000, 4000};

// The raise cap that stands for no cap.
inline constexpr int kNoRaiseCap = 999;

// The largest table the options screen offers: 10 seats on screens wider
// than 999 pixels, else 8.
int largestTable();

// Number of characters whose selection flag is set.
int selectedCharacterCount();

// A click on the options screen in window pixels, row = y + 10.
void optionsScreenClick(int x, int row);
