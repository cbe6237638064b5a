/*
 * Writes a table position straight into the global game: setUp lays down a pre-flop default and
 * the other helpers overwrite parts of it, so it has to run first. Card text goes through one
 * parser, which throws on bad input. Putting chips in leaves the stack as it was.
 */
#include "support/table_state.h"

#include <cstring>
#include <stdexcept>

#include "engine/globals.h"
#include "support/fresh_game.h"

namespace table {

Card card(const char* text)
{
    static const char ranks[] = "23456789TJQKA";
    static const char suits[] = "scdh";
    const char* r = std::strchr(ranks, text[0]);
    const char* s = std::strchr(suits, text[1]);
    // strchr also finds the closing zero, so a text that ends early needs its own test: "A" would
    // otherwise get suit 4. "Td" gives suit 2, rank 8.
    if (text[0] == '\0' || text[1] == '\0' || r == nullptr || s == nullptr)
        throw std::invalid_argument("bad card text");
    return Card{static_cast<int>(s - suits), static_cast<int>(r - ranks)};
}

namespace {
int parseCards(const char* text, Card* out, int capacity)
{
    int n = 0;
    for (const char* p = text; *p != '\0';) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        // Tested before the write, so a sixth board card throws instead of running past the array.
        if (n == capacity) throw std::invalid_argument("too many cards");
        out[n++] = card(p);
        p += 2;
    }
    return n;
}
}  // namespace

void setUp(int players, int bigBlind, int structure, int chips, unsigned seed)
{
    freshGame();
    street = 0;
    gameKind = 1;
    skipDelays = 1;
    soundOn = 0;
    soundResult = 0;
    spriteFrame = 1;
    tacticPosition = 4;
    playersAtTable = players;
    seatSpacing = 185;
    layoutOffsetX = 0;
    layoutOffsetY = 0;
    seedRandomWith(seed);

    game.tableSize = players;
    game.playersInHand = players;
    game.bigBlind = bigBlind;
    game.structure = structure;
    game.countBetsMode = 1;
    game.raiseCap = 999;
    game.initialStake = chips;
    game.averageStack = chips;
    game.handState = 0;
    game.firstSeat = 0;
    game.lastComputerAction = -1;
    for (Card& c : game.board) c = noCard();
    for (int s = 0; s < 10; ++s) {
        // The human sits at 9 whatever the count; with 4 players the computers take 0, 1 and 2.
        const bool seated = s == 9 || s < players - 1;
        game.seatEmpty[s] = seated ? 0 : 1;
        game.outOfBetting[s] = seated ? 0 : 1;
        game.stack[s] = seated ? chips : 0;
        game.toAct[s] = seated ? 1 : 0;
        game.action[s] = seated ? -1 : 0;
        game.seatResult[s] = -1;
        std::strcpy(game.seatAmountText[s], "_");
    }
    for (int s = 0; s < 9; ++s) {
        for (Card& c : game.holeCards[s]) c = noCard();
        game.seatProfiles[s].assign(5, 5, 5, "Test");
    }
}

void onStreet(int newStreet, const char* boardCards)
{
    street = newStreet;
    game.handState = newStreet == 0 ? 0 : 3;
    // Cleared first, so going back to a shorter board leaves no old cards.
    for (Card& c : game.board) c = noCard();
    parseCards(boardCards, game.board, 5);
}

void holds(int seat, const char* cards)
{
    // Cards not named stay empty, so two-card text also clears the third and fourth.
    Card parsed[4] = {noCard(), noCard(), noCard(), noCard()};
    parseCards(cards, parsed, 4);
    if (seat == 9) {
        for (int i = 0; i < 4; ++i) game.humanHoleCards[i] = parsed[i];
        return;
    }
    for (int i = 0; i < 4; ++i) game.holeCards[seat][i] = parsed[i];
}

void rates(int seat, int pairs, int straight, int flush)
{
    game.handBasic.value[seat] = pairs;
    game.handStrait.value[seat] = straight;
    game.handFlash.value[seat] = flush;
}

void putsIn(int seat, int amount, int actionCode)
{
    // The seat's whole bet, replacing the earlier figure rather than adding to it.
    game.bet[seat] = amount;
    game.action[seat] = actionCode;
}

void folds(int seat)
{
    // The bet stays, so totalBets still counts a folded seat's chips.
    game.outOfBetting[seat] = 1;
    game.action[seat] = 0;
    game.toAct[seat] = 0;
}

int totalBets()
{
    int sum = 0;
    for (int b : game.bet) sum += b;
    return sum;
}

}  // namespace table
