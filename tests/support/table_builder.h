#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/cards/card.h"
#include "engine/game.h"
#include "engine/opponents/computer_turn.h"

// Builds a table state for a test in a few readable lines: a starting point,
// then the verbs below for the seats, their cards and values. Cards are
// written as card_text.h reads them ("Ah Kd 7c").
namespace table {

// ---- Starting points ----------------------------------------------------

// The betting and settlement rules' table: the engine object and the shared
// globals they read cleared, No Limit, big blind 20, raise cap 999, ten-seat
// table size, no delays skipped, sound off, every seat empty (the human's
// marked occupied but out of betting). The sounds the rules play are recorded
// (feedback()).
void reset();

// The opponents' table: the human (seat 9) and computer seats
// 0..players-2 dealt in, every other seat empty; Texas Hold'em, the given
// structure and big blind, every stack `chips`, pre-flop, everybody to act,
// raise cap 999, delays skipped, sound off, tactic slider at 4, profiles
// 5/5/5, random source seeded.
void setUp(int players, int bigBlind, int structure, int chips = 1000, unsigned seed = 1);

// The computer players' decision steps: reset(), then seats 0..seats-2 and
// the human with this stack, all to act, a neutral profile (bluff 5,
// aggression 5, looseness 5), No Limit, big blind 20, initial stake 1000,
// Texas Hold'em, pre-flop.
void computerTable(int seats = 10, int stackEach = 1000);

// The drawing's table: the engine object and every global the drawing reads
// back to a quiet start: base layout, table screen, sound off, no delays
// skipped, speed 24, No Limit, big blind 40, pre-flop, every seat empty, the
// screen log cleared. On this table every seat() also counts the players of
// the hand and the table (Game::playersInHand, Game::tableSize), as the
// panels show them.
// It, midHand, flopRaisePanel and largeLayout are the window's test
// support's (table_builder_window.cpp).
void drawingTable();

// A ten-seat No Limit table in the middle of a hand, drawn from a seed: the
// flop is out, two seats have folded, one is all-in, others have bet and
// raised, and the human is to act with the bet panel open. Keeps the engine
// object's start-up state (names, window) apart from what it sets.
void midHand(unsigned seed);

// Three players on the flop after each put 140 in and checked: seats 3, 6
// and the human, big blind 40, no cap on raises; the human is to act with the
// raise panel open, the bet controls locked as the click dispatcher holds
// them around a panel click. Built on the table as it stands (seats and
// cards given first).
void flopRaisePanel(int structure, int stack3, int stack6, int stack9);

// ---- Seats and money ----------------------------------------------------

// A player in the hand with this stack (chips at the start of the hand),
// this much put in and this action code.
void seat(int s, int stack, int bet = 0, int actionCode = -1);
// The same, folded.
void folded(int s, int stack, int bet);
// The same, all-in from this street + 1 (the record's first field).
void allIn(int s, int stack, int bet, int allInStreet = 1);
// Every seat 0..9 a player with the same stack.
void fullTable(int stack);
// Only the listed seats (and nothing else) are occupied, each with `stack`
// chips; nothing else of the seats is touched.
void occupy(std::initializer_list<int> occupied, int stack);

// A seated player has put `amount` in this hand with the action code given.
void putsIn(int s, int amount, int actionCode);
// A seated player has folded this street.
void folds(int s);

int stackSum();
// Sum of every seat's bet.
int totalBets();

// ---- Streets and cards --------------------------------------------------

// Street and the board cards shown on it, from card 0 (the other board cards
// empty).
void onStreet(int newStreet, const char* boardCards = "");
// The five (or fewer) board cards, the rest empty.
void board(const char* cards);
// The seat's two (or four) hole cards, as the deal stores them (seat 9: the
// human's stores); slots not given stay empty.
void holds(int s, const char* cards);
void holds(int s, std::initializer_list<Card> cards);
// Every seat's combinations built from the cards given, as the deal leaves
// them.
void combine();
// Distinct random cards to every seat and the board, as the deal leaves them
// (hole cards in the card stores, the combinations built), from the seeded
// generator.
void dealCards();

// ---- Hand values --------------------------------------------------------

// The seat's values in the three seat analysers.
void rates(int s, int pairs, int straight = 0, int flush = 0);
// Hand strength as the settlement's rating leaves it: the best of the three
// family values, and the two tie-break numbers.
void hand(int s, int value, int ranks = 0, int tiebreak = 0);

// A computer seat's turn with the loop's frame values filled in as the loop
// would.
opponents::SeatTurn turnFor(int s);

// ---- Window -------------------------------------------------------------

// The large 1000 x 750 layout (offsets 100, 70, 145) in a 1000 x 750 window.
void largeLayout();
// The screen width the seating sees.
void screenWidth(int width);
// Clears every window hook the engine calls (screen width back to its
// default).
void clearWindowHooks();

// The sounds the betting rules played, in order, as "file:async". Installed
// by reset(); message boxes go to the platform's test log.
const std::vector<std::string>& feedback();
// Forgets what was recorded.
void clearFeedback();

// The drawing's tables make seat() count the players of the hand and the
// table too.
void countPlayersOnSeating(bool on);

}  // namespace table
