/*
 * Writes test tables straight into the shared game object and the engine's globals. A starting
 * point comes first, because it overwrites the seats; the verbs for seats, bets, cards and hand
 * values then change single parts of it. Seat 9 is the human, whose cards have stores of their
 * own, and cards given by hand need combine() afterwards. Sounds played through the betting hook
 * go to a log that lasts across tests until it is cleared.
 */
#include "support/table_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/window_controls.h"
#include "presentation/sounds.h"
#include "support/card_text.h"
#include "support/fresh_game.h"

namespace table {

namespace {

// Set by the drawing's table: seating also counts the players.
bool countSeats = false;

// The log is built on first use. feedback() hands out this same object, so a reference kept by a
// test sees later sounds and is emptied by clearFeedback().
std::vector<std::string>& recorded()
{
    static std::vector<std::string> log;
    return log;
}

int recordSound(Sound s)
{
    const SoundEntry& e = soundEntry(s);
    // The recorded flag is the reverse of the entry's wait: a sound that is waited for ends in
    // ":0", any other in ":1".
    recorded().push_back(std::string(e.file) + ":" + std::to_string(e.wait ? 0 : 1));
    return 1;
}

// Kept outside the hook function, which takes no arguments, so screenWidth() can change what it
// returns.
int screenWidthNow = 1024;
int injectedScreenWidth() { return screenWidthNow; }

// Up to `capacity` cards from text into `out`, the rest of it empty.
int parseInto(const char* text, Card* out, int capacity)
{
    // The count is checked before anything is written, so a text with too many cards throws and
    // leaves the old cards in place.
    const std::vector<Card> cards = cardsFromText(text);
    if (static_cast<int>(cards.size()) > capacity) throw std::invalid_argument("too many cards");
    for (int i = 0; i < capacity; ++i) out[i] = i < static_cast<int>(cards.size()) ? cards[i] : noCard();
    return static_cast<int>(cards.size());
}

// Counts occupied seats, folded ones included, and gives both fields the same number.
void countPlayers()
{
    int players = 0;
    for (int s = 0; s < 10; ++s) players += game.seatEmpty[s] ? 0 : 1;
    game.playersInHand = players;
    game.tableSize = players;
}


}  // namespace

const std::vector<std::string>& feedback() { return recorded(); }
void clearFeedback() { recorded().clear(); }

// ---- Starting points ----------------------------------------------------

void reset()
{
    // An earlier drawing table may have left this on; seat() would then overwrite the table size
    // of ten set below.
    countSeats = false;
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
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = s == 9 ? 0 : 1;
        game.outOfBetting[s] = 1;
        game.action[s] = kActionFold;
        game.seatResult[s] = -1;
        handRanks[s] = 0;
        handTiebreak[s] = 0;
    }
    game.structure = kNoLimit;
    game.countBetsMode = 1;
    game.raiseCap = 999;
    game.bigBlind = 20;
    game.tableSize = 10;
    for (Card& c : game.workBlock) c = noCard();
    // The whole set is replaced first so that no hook from an earlier test survives beside the
    // recorder.
    betting::hooks() = betting::Hooks{};
    betting::hooks().playSound = recordSound;
    clearFeedback();
}

void setUp(int players, int bigBlind, int structure, int chips, unsigned seed)
{
    countSeats = false;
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
    game.handState = kPreflopOpen;
    game.firstSeat = 0;
    game.lastComputerAction = kActionNone;
    for (Card& c : game.board) c = noCard();
    for (int s = 0; s < 10; ++s) {
        // The human always plays, so computer seats fill up from 0 to players - 2: with 4 players,
        // seats 0, 1, 2 and 9 are dealt in.
        const bool seated = s == 9 || s < players - 1;
        game.seatEmpty[s] = seated ? 0 : 1;
        game.outOfBetting[s] = seated ? 0 : 1;
        game.stack[s] = seated ? chips : 0;
        game.toAct[s] = seated ? 1 : 0;
        game.action[s] = seated ? kActionNone : kActionFold;
        game.seatResult[s] = -1;
        std::strcpy(game.seatAmountText[s], "_");
    }
    // Seat 9 is left out because profiles and these card rows belong to the computer seats 0 to 8.
    for (int s = 0; s < 9; ++s) {
        for (Card& c : game.holeCards[s]) c = noCard();
        game.seatProfiles[s].assign(5, 5, 5, "Test");
    }
}

// Only playersInHand follows the seats argument; tableSize stays at the ten that reset() gives.
void computerTable(int seats, int stackEach)
{
    reset();
    gameKind = 1;
    street = 0;
    tacticPosition = 4;
    game.structure = kNoLimit;
    game.raiseCap = 999;
    game.bigBlind = 20;
    game.initialStake = 1000;
    game.averageStack = stackEach;
    game.playersInHand = seats;
    game.firstSeat = 0;
    for (int s = 0; s < seats - 1; ++s) seat(s, stackEach, 0);
    seat(9, stackEach, 0);
    // seat() does not touch toAct, so every occupied seat is marked here as still to act.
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




// ---- Seats and money ----------------------------------------------------

void seat(int s, int stack, int bet, int actionCode)
{
    game.seatEmpty[s] = 0;
    game.outOfBetting[s] = 0;
    game.stack[s] = stack;
    game.bet[s] = bet;
    game.action[s] = actionCode;
    // Clears an earlier all-in, which is why allIn() writes its record only after calling seat().
    game.allInRecord[s] = AllInRecord{0, 0};
    // Has to follow the seatEmpty change above, or the new player would be missed.
    if (countSeats) countPlayers();
}

void folded(int s, int stack, int bet)
{
    seat(s, stack, bet);
    game.outOfBetting[s] = 1;
    game.action[s] = kActionFold;
}

// An all-in seat is stored like a folded one, out of betting and with the fold action; the
// non-zero street in its record tells them apart.
void allIn(int s, int stack, int bet, int allInStreet)
{
    seat(s, stack, bet);
    game.outOfBetting[s] = 1;
    game.action[s] = kActionFold;
    game.allInRecord[s] = AllInRecord{allInStreet, 0};
}

void fullTable(int stack)
{
    for (int s = 0; s < 10; ++s) seat(s, stack);
}

// Bypasses seat(), so the player counts are not refreshed and the betting flags and bets stay as
// they were.
void occupy(std::initializer_list<int> occupied, int stack)
{
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 1;
        game.stack[s] = 0;
    }
    for (int s : occupied) {
        game.seatEmpty[s] = 0;
        game.stack[s] = stack;
    }
}

// amount is the total for the hand and replaces the earlier bet. The stack is not reduced, since
// it holds the chips from the start of the hand.
void putsIn(int s, int amount, int actionCode)
{
    game.bet[s] = amount;
    game.action[s] = actionCode;
}

// The seat's bet stays, so chips put in before folding still count in totalBets().
void folds(int s)
{
    game.outOfBetting[s] = 1;
    game.action[s] = kActionFold;
    game.toAct[s] = 0;
}

int stackSum()
{
    int sum = 0;
    for (int s = 0; s < 10; ++s) sum += game.stack[s];
    return sum;
}

int totalBets()
{
    int sum = 0;
    for (int b : game.bet) sum += b;
    return sum;
}

// ---- Streets and cards --------------------------------------------------

void onStreet(int newStreet, const char* boardCards)
{
    street = newStreet;
    game.handState = newStreet == 0 ? kPreflopOpen : kStreetOpen;
    board(boardCards);
}

void board(const char* cards) { parseInto(cards, game.board, 5); }

namespace {

// The hole-card row (empty beyond the cards given) and the start of the
// seat's hand row; seat 9 is the human's.
void storeHoleCards(int s, const Card* cards, std::size_t n)
{
    if (n > 4) throw std::invalid_argument("too many cards");
    Card* stored = s == 9 ? game.humanHoleCards : game.holeCards[s];
    Card* hand = s == 9 ? game.humanHand : game.seatHand[s];
    // The hole-card row is emptied past the cards given, but the hand row gets only its first n
    // slots written; the others keep their content until combine() is called.
    for (std::size_t i = 0; i < 4; ++i) stored[i] = i < n ? cards[i] : noCard();
    for (std::size_t i = 0; i < n; ++i) hand[i] = cards[i];
}

}  // namespace

void holds(int s, const char* cards)
{
    const std::vector<Card> parsed = cardsFromText(cards);
    storeHoleCards(s, parsed.data(), parsed.size());
}

void holds(int s, std::initializer_list<Card> cards) { storeHoleCards(s, cards.begin(), cards.size()); }

void combine() { game.buildCombinations(); }

// Shuffles all 52 codes by swapping each position with a random one at or below it, then deals
// from the front: 18 cards to the computer seats, 2 to the human and 5 to the board. Each code is
// used once, so no card repeats, and the same seed gives the same deal.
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
        // Emptied before the combinations are built, so no card of an earlier deal stays in the
        // row.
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

// ---- Hand values --------------------------------------------------------

void rates(int s, int pairs, int straight, int flush)
{
    game.handBasic.value[s] = pairs;
    game.handStrait.value[s] = straight;
    game.handFlash.value[s] = flush;
}

void hand(int s, int value, int ranks, int tiebreak)
{
    // The straight and flush values fall to their default 0, which leaves value as the best of the
    // three.
    rates(s, value);
    handRanks[s] = ranks;
    handTiebreak[s] = tiebreak;
}

opponents::SeatTurn turnFor(int s)
{
    opponents::SeatTurn turn;
    turn.seat = s;
    opponents::labelPosition(s, turn.x, turn.y);
    return turn;
}

// ---- Window -------------------------------------------------------------

void countPlayersOnSeating(bool on) { countSeats = on; }


void screenWidth(int width)
{
    screenWidthNow = width;
    window_controls::hooks().screenWidth = injectedScreenWidth;
}

// The sound recorder goes with the betting hooks, so feedback() gains nothing more until reset()
// installs it again.
void clearWindowHooks()
{
    window_controls::hooks() = window_controls::Hooks{};
    betting::hooks() = betting::Hooks{};
}

}  // namespace table
