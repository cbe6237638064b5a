#pragma once

#include "engine/game.h"

// One hand at a tournament table other than the human's, played without
// cards: the blinds, a winner drawn at random, the others' bets by chance
// and by their stacks, and the pot to the winner.
namespace tournament {

// A source of random numbers, random(n) in play and a script in tests.
using RandomSource = int (*)(int n);

// What an entering player's bet depends on.
struct BetSituation {
    int chips;        // the player's chips
    int winnerChips;  // the chips of the hand's winner
    int largestBet;   // the largest bet at the table so far
    int bigBlind;
    int players;      // players with chips at the table
    int tactic;       // the opponents' tactic slider, 0..10
    int structure;    // a BettingStructure
    int limitCap;     // the most a bet may be under Limit
};

// Whether a player joins the pot at all (one roll).
bool entersPot(const BetSituation& s, RandomSource rnd);
// The bet of a player who joined: never more than his own chips nor the
// winner's, and never above the cap under Limit.
int enteringBet(const BetSituation& s, RandomSource rnd);

// Blinds of every table that plays this step, then a winner for each.
void postTableBlinds(Game& g, int table);
// The winner: a random one of the table's players; his blind comes back.
int drawWinner(Game& g, int table);
// The bets and the settlement of one table's hand; eliminated players are
// recorded as finishers (the first hundred).
void playSimulatedHand(Game& g, int table, int winner);
// Small and big blind move on to the next seats with chips.
void moveTableBlinds(Game& g, int table);

}  // namespace tournament
