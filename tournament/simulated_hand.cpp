/*
 * Plays out a hand at a tournament table without cards: a winner is drawn first, the other seats
 * then make random bets, and those bets move to him. Blinds must be posted before the winner is
 * drawn, since the draw takes back his own blind. Bets stay in tournamentBet, apart from the
 * chips, until the hand is settled.
 */
#include "tournament/simulated_hand.h"

#include <algorithm>

#include "engine/globals.h"
#include "tournament/tournament_kinds.h"
#include "tournament/tournament_seats.h"

namespace tournament {

namespace {

int& chipsAt(Game& g, int table, int seat) { return g.tournamentChips[seatIndex(g, table, seat)]; }
int& betAt(Game& g, int table, int seat) { return g.tournamentBet[seatIndex(g, table, seat)]; }

// A blind of the given size, or all the seat's chips when that is no more.
void postBlind(Game& g, int table, int seat, int amount)
{
    const int chips = chipsAt(g, table, seat);
    betAt(g, table, seat) = chips <= amount ? chips : amount;
}

void eliminate(Game& g, int index, int table)
{
    g.tablePlayers[table] -= 1;
    recordFinisher(g, index);
    clearSeat(g, index);
}

}  // namespace

// Enters when the draw gives exactly 1. Eight players with tactic 0 draw from rnd(7); tactic 6
// narrows that to rnd(5), and fewer players narrow it too, so entering becomes more likely.
bool entersPot(const BetSituation& s, RandomSource rnd)
{
    const int m = s.players > 7 ? 7 : s.players >= 5 ? 6 : 5;
    return rnd(m - s.tactic / 3) == 1;
}

int enteringBet(const BetSituation& s, RandomSource rnd)
{
    const int bb = s.bigBlind;
    const bool shortOrFacingBet = s.chips < 12 * bb || (s.largestBet > 0 && s.largestBet - s.chips < 8 * bb);
    int b;
    if (shortOrFacingBet) {
        b = rnd(6 - s.tactic / 3);
    } else {
        const int n = s.players > 7 ? 12 : s.players >= 4 ? 9 : 6;
        b = rnd(n - s.tactic / 2);
    }
    // In pot limit an all-in must survive this second draw, so it comes up less often.
    if (s.structure == kPotLimit && b == 1) b = 1 + rnd(2);

    int bet;
    if (b == 1 || s.chips < s.largestBet) {
        bet = std::min(s.chips, s.winnerChips);
    } else {
        const int e = rnd(s.chips * 8 / 10);
        if (s.winnerChips < e || s.winnerChips < 5 * bb / 4) {
            bet = s.winnerChips;
        } else {
            // e picks the size by range or divisibility, tested in this order. With a big blind of
            // 40, 350 divides by 7 and gives 50, while 347 matches no test and rounds down to 300.
            if (e < 70 || e % 7 == 0) bet = 5 * bb / 4;
            else if (e < 130 || e % 6 == 0) bet = 5 * bb / 2;
            else if (e < 180 || e % 5 == 0) bet = 15 * bb / 4;
            else bet = e / 100 * 100;
            bet = std::min(bet, s.winnerChips);
        }
    }
    if (s.structure == kLimit) bet = std::min(bet, s.limitCap);
    // He cannot lose more than he has.
    return std::min(bet, s.chips);
}

void postTableBlinds(Game& g, int table)
{
    postBlind(g, table, g.tableButton[table], g.bigBlind / 2);
    postBlind(g, table, g.tableBigBlindSeat[table], g.bigBlind);
}

int drawWinner(Game& g, int table)
{
    const int w = random(g.tablePlayers[table]);
    int seen = 0, winner = -1;
    for (int s = 0; s < g.tournamentTableSize; ++s) {
        if (chipsAt(g, table, s) <= 0) continue;
        if (winner < 0) winner = s;  // a count above the players falls back to the first
        if (seen++ == w) {
            winner = s;
            break;
        }
    }
    if (winner >= 0) betAt(g, table, winner) = 0;
    return winner;
}

void playSimulatedHand(Game& g, int table, int winner)
{
    const int S = g.tournamentTableSize;
    const int limitCap = 20 * g.bigBlind + random(4);
    int largest = 0, pot = 0;
    const int winnerChips = chipsAt(g, table, winner);
    // All bets are fixed before chips move, because eliminations in the second pass lower the
    // player count the draws use. A seat faces only the bets of seats before it.
    for (int s = 0; s < S; ++s) {
        const int chips = chipsAt(g, table, s);
        if (s == winner || chips <= 0) continue;
        const BetSituation situation{chips, winnerChips, largest, g.bigBlind, g.tablePlayers[table],
                                     tacticPosition, g.structure, limitCap};
        // A seat that stays out keeps its posted blind as its bet and loses it.
        int& bet = betAt(g, table, s);
        if (entersPot(situation, random)) bet = enteringBet(situation, random);
        // A blind is never more than the chips either.
        bet = std::min(bet, chips);
        largest = std::max(largest, bet);
        pot += bet;
    }

    for (int s = 0; s < S; ++s) {
        const int index = seatIndex(g, table, s);
        int& chips = g.tournamentChips[index];
        if (s == winner) {
            chips += pot;
            if (g.tournamentKind == kShootOutTournament && chips > S * g.initialStake) chips = S * g.initialStake;
            continue;
        }
        const int bet = g.tournamentBet[index];
        chips -= bet;
        // Testing the bet keeps seats that were already empty from being eliminated again.
        if (chips < 1 && bet > 0) eliminate(g, index, table);
        else if (chips < 0) chips = 0;
    }
}

void moveTableBlinds(Game& g, int table)
{
    const int S = g.tournamentTableSize;
    int& button = g.tableButton[table];
    for (int i = 0; i < S; ++i) {
        button = (button + 1) % S;
        if (chipsAt(g, table, button) > 0) break;
    }
    // The big blind: the next seat with chips after the button, wrapping
    // within the table (never into the next table's seats).
    int bb = (button + 1) % S;
    // With chips only at seats 3 and 8 of ten and the button now at 8, this wraps to 3; with one
    // player left it ends on the button itself.
    for (int i = 0; i < S; ++i) {
        if (chipsAt(g, table, bb) > 0) break;
        bb = (bb + 1) % S;
    }
    g.tableBigBlindSeat[table] = bb;
}

}  // namespace tournament
