#pragma once

#include <string>

// Tournament blinds rise with the time played: a new level every five
// minutes, from a big blind of 40 up to 5000.
inline constexpr int blindLevelTable[] = {40, 60, 80, 100, 120, 160, 200, 300, 400, 500,
                                          1000, 1500, 2000, 3000, 4000, 5000};
inline constexpr int kBlindLevelCount = sizeof blindLevelTable / sizeof blindLevelTable[0];
inline constexpr int kSecondsPerLevel = 300;

// The level (0-based) reached after this many seconds of the level clock.
int blindLevelAfter(long long elapsedSeconds);

// The text of the "New Level" box for a big blind.
std::string newLevelText(int bigBlind);

// Next hand in a tournament: the big blind of the level reached by now.
void applyTournamentBlindLevel();
