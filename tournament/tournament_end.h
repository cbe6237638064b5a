#pragma once

class Game;

// What follows the tournament step at the end of each of the human's hands:
// the end of a shoot-out stage, the newcomers that keep the human from
// playing alone, and the two ends of a tournament.

// Game::finishTournamentHand runs after a settled tournament hand (the step
// has run) and returns whether the human has won the tournament; the
// settlement then shows the win and ends it with Game::endTournament.

// The human has won his shoot-out table: every other table's chip leader
// goes on with fresh chips, seated at fewer tables. Returns whether any other
// table had a winner (false: the human has won the whole shoot-out).
bool endShootoutStage(Game& g);

// While fewer than two players at the human's table hold chips, players
// come over from the other tables, as long as they hold any and his table
// has room.
void fillHumanTable(Game& g);

// He has chips and no other entrant can play on: nobody else, at his table
// or another, holds chips.
bool humanWonTournament(const Game& g);

// The human has no chips left in a tournament: it ends, lost.
void endLostTournament();

