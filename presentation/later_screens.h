#pragma once

// Tournament steps that the window hands over to: the tournament's blind
// levels, end and lobby.

// Next hand in a tournament: the big blind of the level reached by now.
void applyTournamentBlindLevel();
// The human has no chips left in a tournament: it ends, lost.
void endLostTournament();
// Start-up: the lobby's geometry into the game and its lookup tables of
// name, chip, title, header and frame components.
void fillLobbyTables();
