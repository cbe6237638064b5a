#pragma once

class Game;

// Clearing seats of the human's table, the live seats with them, as the
// shoot-out stages and the end of a tournament need it.

// Empties tournament seat k of the human's table and its live seat, with no
// notice: the player is gone with whatever chips he had.
void clearHumanTableSeat(Game& g, int k);

// Computer players of the human's table who are out: busted in the last
// hand (they leave at the next one). Each goes to the finishers, like a
// player busted at another table; a player who still holds chips plays on,
// however short. Run before the live stacks are copied into the tournament.
void retireLeavingPlayers(Game& g);
