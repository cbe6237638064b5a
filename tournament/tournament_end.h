#pragma once

class Game;

// What follows the tournament step at the end of each of the human's hands:
// the end of a shoot-out stage, the newcomers that keep the human from
// playing alone, and the two ends of a tournament.

// After a settled tournament hand (the step has run). Returns whether the
// human has won the tournament; the caller shows the win and then ends it.
bool finishTournamentHand(Game& g);

// The human has won his shoot-out table: every other table's chip leader
// goes on with fresh chips, seated at fewer tables. Returns whether any other
// table had a winner (false: the human has won the whole shoot-out).
bool endShootoutStage(Game& g);

// While the human's table has fewer than two seats that can post the big
// blind, players come over from the other tables, as long as they hold any
// and his table has room.
void fillHumanTable(Game& g);

// He has chips and no other entrant can play on: nobody at another table
// holds chips and nobody else at his table can post the big blind (those
// below it leave at the next hand).
bool humanWonTournament(const Game& g);

// Back to the start screen with the window caption of the end, won or lost.
void endTournament(const char* caption);
void endWonTournament();
