#pragma once

// What the set-up and the tournament step ask of the lobby panel. The
// lobby's own code defines these; with no window they do nothing.

// Lays out the grid for `Game::tableCount` tables of
// `Game::tournamentTableSize` seats (before the seats are filled).
void layOutLobbyGrid();
// Places table block k (only k < tables with more than two seats) and the
// entrant labels of tournament seat k, showing its name and chips.
void placeLobbyEntrant(int k);
// Shows the table blocks and entrant labels in play, hides the others.
void showLobbyGrid();
// The name label of the human's tournament seat shows the player's name.
void showPlayerInLobby();
