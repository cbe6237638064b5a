/*
 * Fills the engine's table directly so that a single decision can be tested without a deal.
 * reset() comes first, then values() and hole() set what one seat holds, and turnFor() makes the
 * turn to pass on.
 */
#include "support/computer_table.h"

#include "engine/globals.h"
#include "support/table_fixture.h"

namespace computer_table {

void reset(int seats, int stackEach)
{
    table::reset();
    gameKind = 1;
    street = 0;
    tacticPosition = 4;
    game.structure = 3;
    game.raiseCap = 999;
    game.bigBlind = 20;
    game.initialStake = 1000;
    game.averageStack = stackEach;
    game.playersInHand = seats;
    game.firstSeat = 0;
    // The human takes one of the seats: with 6, the computers get 0 to 4 and he gets 9.
    for (int s = 0; s < seats - 1; ++s) table::seat(s, stackEach, 0);
    table::seat(9, stackEach, 0);
    for (int s = 0; s < 10; ++s) {
        if (game.seatEmpty[s]) continue;
        game.toAct[s] = 1;
        if (s < 9) {
            game.seatProfiles[s].bluff = 5;
            game.seatProfiles[s].aggression = 5;
            game.seatProfiles[s].looseness = 5;
        }
    }
}

void values(int s, int pairs, int straight, int flush)
{
    game.handBasic.value[s] = pairs;
    game.handStrait.value[s] = straight;
    game.handFlash.value[s] = flush;
}

// Writes the cards to both places, so that code reading either one sees the same hand.
void hole(int s, Card first, Card second)
{
    game.holeCards[s][0] = first;
    game.holeCards[s][1] = second;
    game.seatHand[s][0] = first;
    game.seatHand[s][1] = second;
}

opponents::SeatTurn turnFor(int s)
{
    opponents::SeatTurn turn;
    turn.seat = s;
    opponents::labelPosition(s, turn.x, turn.y);
    return turn;
}

}  // namespace computer_table
