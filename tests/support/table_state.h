#pragma once

#include <initializer_list>

#include "engine/game.h"

// Hand-built table states for the opponents' tests. A few readable lines set
// up a street: who sits where, what each has put in, which hands they hold.
namespace table {

// A fresh game with the human (seat 9) and computer seats 0..players-2 dealt
// in, every other seat empty; Texas Hold'em, the given structure and big
// blind, every stack `chips`, pre-flop, everybody to act, raise cap 999,
// delays skipped, sound off, tactic slider at 4, random source seeded.
void setUp(int players, int bigBlind, int structure, int chips = 1000, unsigned seed = 1);

// Street and the board cards shown on it ("Ah Kd 7c ..." parsed into
// Game::board from card 0; the other board cards stay empty).
void onStreet(int newStreet, const char* boardCards = "");

// The seat's two (or four) hole cards, e.g. "Ah Kd".
void holds(int seat, const char* cards);

// The seat's values in the three seat analysers.
void rates(int seat, int pairs, int straight = 0, int flush = 0);

// The seat has put `amount` in this hand with the action code given.
void putsIn(int seat, int amount, int actionCode);

// The seat has folded this street.
void folds(int seat);

// Sum of every seat's bet.
int totalBets();

// A card from text such as "Ah", "Td", "2c".
Card card(const char* text);

}  // namespace table
