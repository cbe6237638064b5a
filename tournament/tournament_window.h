#pragma once

// The few window controls a tournament switches; with no window they do
// nothing.

// "Tournament Start" and "Show Tournament Lobby" both disabled.
void disableTournamentMenuItems();
// The four big-blind buttons stay hidden while a tournament runs.
void hideBigBlindButtons();
// The lobby's name label of the human's seat shows the player's name.
void showPlayerInLobby();
