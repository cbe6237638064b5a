/*
 * Prepares the shared game object for tests of betting and settlement. reset() comes first: it
 * overwrites every seat, installs the sound recorder and empties its log. After that the seat
 * functions write stacks, bets and all-in records directly, and the card functions fill the card
 * stores and rebuild the combinations at once. Hand values can also be set without any cards.
 */
#include "support/table_fixture.h"

#include <algorithm>

#include "engine/globals.h"
#include "engine/table/betting_feedback.h"
#include "support/fresh_game.h"
#include "support/table_state.h"

namespace table {

namespace {

// Created on first use and shared by the recorder and feedback(), so a reference a test holds
// follows later sounds.
std::vector<std::string>& recorded()
{
    static std::vector<std::string> log;
    return log;
}

int recordSound(const char* file, int async)
{
    recorded().push_back(std::string(file) + ":" + std::to_string(async));
    return 1;
}

}  // namespace

const std::vector<std::string>& feedback() { return recorded(); }
void clearFeedback() { recorded().clear(); }

// Every position is swapped with a random one at or below it, and the first 25 codes are dealt:
// computer seats, human, then board. The result depends only on the generator's state.
void dealCards()
{
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i;
    for (int i = 51; i > 0; --i) std::swap(deck[i], deck[random(i + 1)]);
    int next = 0;
    for (int s = 0; s < 9; ++s) {
        for (int c = 0; c < 2; ++c) {
            const Card card = cardFromCode(deck[next++]);
            game.holeCards[s][c] = card;
            game.seatHand[s][c] = card;
        }
        for (int c = 2; c < 5; ++c) game.seatHand[s][c] = noCard();
    }
    for (int c = 0; c < 2; ++c) {
        const Card card = cardFromCode(deck[next++]);
        game.humanHoleCards[c] = card;
        game.humanHand[c] = card;
    }
    for (int c = 0; c < 5; ++c) game.board[c] = cardFromCode(deck[next++]);
    game.buildCombinations();
}

void holeCards(int s, const char* first, const char* second)
{
    // Both texts are parsed before either store is written.
    const Card cards[2] = {card(first), card(second)};
    for (int c = 0; c < 2; ++c) {
        // The human's cards live outside the seat arrays, so seat 9 must not index them.
        if (s == 9) {
            game.humanHoleCards[c] = cards[c];
            game.humanHand[c] = cards[c];
        } else {
            game.holeCards[s][c] = cards[c];
            game.seatHand[s][c] = cards[c];
        }
    }
    game.buildCombinations();
}

void boardCards(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    const char* texts[5] = {a, b, c, d, e};
    for (int k = 0; k < 5; ++k) game.board[k] = card(texts[k]);
    // Rebuilt on every call, so hole cards and board can be given in either order.
    game.buildCombinations();
}

void reset()
{
    freshGame();
    street = 0;
    soundOn = 0;
    soundResult = 0;
    skipDelays = 0;
    spriteFrame = 1;
    centreImageShown = 0;
    tournamentMode = 0;
    layoutOffsetX = 0;
    layoutOffsetY = 0;
    seatSpacing = 185;
    gameKind = 1;
    // Every seat starts out of betting, the occupied human seat too; seat() brings a player into
    // the hand.
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = s == 9 ? 0 : 1;
        game.outOfBetting[s] = 1;
        game.action[s] = 0;
        game.seatResult[s] = -1;
        handRanks[s] = 0;
        handTiebreak[s] = 0;
    }
    game.structure = 3;
    game.countBetsMode = 1;
    game.raiseCap = 999;
    game.bigBlind = 20;
    game.tableSize = 10;
    for (Card& c : game.workBlock) c = noCard();
    // Drops hooks left by an earlier test before the recorder goes in.
    betting::hooks() = betting::Hooks{};
    betting::hooks().playSound = recordSound;
    clearFeedback();
}

void seat(int s, int stack, int bet)
{
    game.seatEmpty[s] = 0;
    game.outOfBetting[s] = 0;
    game.stack[s] = stack;
    game.bet[s] = bet;
    game.action[s] = -1;
    game.allInRecord[s] = AllInRecord{0, 0};
}

void folded(int s, int stack, int bet)
{
    seat(s, stack, bet);
    game.outOfBetting[s] = 1;
    game.action[s] = 0;
}

// seat() clears the all-in record and the betting flag, so it has to run before the lines that set
// them.
void allIn(int s, int stack, int bet, int allInStreet)
{
    seat(s, stack, bet);
    game.outOfBetting[s] = 1;
    game.action[s] = 0;
    game.allInRecord[s] = AllInRecord{allInStreet, 0};
}

void hand(int s, int value, int ranks, int tiebreak)
{
    // The other two analysers are zeroed so that an earlier value cannot beat this one.
    game.handBasic.value[s] = value;
    game.handStrait.value[s] = 0;
    game.handFlash.value[s] = 0;
    handRanks[s] = ranks;
    handTiebreak[s] = tiebreak;
}

// Bets are not subtracted, and chips left on an empty seat count too.
int stackSum()
{
    int sum = 0;
    for (int s = 0; s < 10; ++s) sum += game.stack[s];
    return sum;
}

}  // namespace table
