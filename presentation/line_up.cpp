// Who sits at the computer seats: emptying a seat, seating a character, the
// tournament's trimming of the line-up and the player-count column's lowering
// of the number of players.
#include "presentation/line_up.h"

#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "engine/table/window_controls.h"

namespace {

// A slot holding -1 is unused. When all six are taken, a further emptied seat goes unlisted, and
// only the fallbacks in seatCharacter can find it again.
constexpr int kFreeSlots = 6;

// Computer seats in the order in which the player-count column empties them.
constexpr int seatRemovalWideTable[8] = {2, 6, 7, 1, 5, 0, 8, 3};
// Seats 6 and 7 are left out because the narrow layout does not show them. Seat 4 is in neither
// table, so the column never empties it.
constexpr int seatRemovalNarrowTable[6] = {2, 8, 3, 1, 5, 0};

bool computerSeat(int seat) { return seat >= 0 && seat < 9; }

bool emptyComputerSeat(const Game& g, int seat) { return computerSeat(seat) && seatShown(seat) && g.seatEmpty[seat]; }

// The most recently freed seat, taken off the list. A listed seat that has
// been taken meanwhile (a new game seats the table again) is dropped.
int takeFreedSeat(Game& g)
{
    // emptySeat fills the lowest unused slot, so reading from the top makes the list work as a
    // stack.
    for (int slot = kFreeSlots - 1; slot >= 0; --slot) {
        const int seat = g.freeSeats[slot];
        if (seat == -1) continue;
        // Cleared before the test, so a stale entry is discarded even when its seat cannot be
        // used.
        g.freeSeats[slot] = -1;
        if (emptyComputerSeat(g, seat)) return seat;
    }
    return -1;
}

}  // namespace

void emptySeat(Game& g, int seat)
{
    vacateSeat(g, seat);
    g.optionsSection = 5;
    for (int slot = 0; slot < kFreeSlots; ++slot)
        if (g.freeSeats[slot] == -1) {
            g.freeSeats[slot] = seat;
            break;
        }
    // Only seats 0 to 8 get the empty profile; the human's seat 9 is left out.
    if (computerSeat(seat))
        g.seatProfiles[seat].assign(emptySeatProfile.bluff, emptySeatProfile.aggression, emptySeatProfile.looseness,
                                    emptySeatProfile.name);
}

void setUpPlayerSeat(Game& g, int seat)
{
    g.seatEmpty[seat] = 0;
    g.toAct[seat] = 1;
    g.bet[seat] = 0;
    g.outOfBetting[seat] = 0;
    g.raisesInStreet[seat] = 0;
    g.raisesAtLastBet[seat] = 0;
    g.action[seat] = kActionNone;
    g.raisesFaced[seat] = 0;
    g.stack[seat] = g.initialStake;
}

int seatCharacter(Game& g, int character, int defaultSeat)
{
    int seat = takeFreedSeat(g);
    if (seat < 0 && emptyComputerSeat(g, defaultSeat)) seat = defaultSeat;
    // Last resort: the loop runs only while no seat has been found, and stops at the lowest empty
    // one.
    for (int s = 0; seat < 0 && s < 9; ++s)
        if (emptyComputerSeat(g, s)) seat = s;
    if (seat < 0) return -1;
    setUpPlayerSeat(g, seat);
    const CharacterEntry& c = characterTable[character];
    g.seatProfiles[seat].assign(c.bluff, c.aggression, c.looseness, c.name);
    return seat;
}

bool seatHoldsCharacter(const Game& g, int seat, int character)
{
    // Occupants are matched by name, since the seat stores no character index.
    return std::strcmp(g.seatProfiles[seat].name, g.characterNames[character]) == 0;
}

bool seatShown(int seat)
{
    return window_controls::screenWidth() >= window_controls::kWideScreen || (seat != 6 && seat != 7);
}

int shownSeat(int k)
{
    if (window_controls::screenWidth() >= window_controls::kWideScreen) return k;
    // Skips the two hidden seats: k = 5 gives seat 5, k = 6 gives seat 8.
    return k < 6 ? k : 8;
}

void matchSelectionToSeats(Game& g)
{
    for (int c = 0; c < 12; ++c) {
        g.opponentInUse[c] = 0;
        for (int s = 0; s < 9; ++s)
            if (!g.seatEmpty[s] && seatHoldsCharacter(g, s, c)) g.opponentInUse[c] = 1;
    }
}

void Game::toggleOpponent(int character, int limit)
{
    optionsDirty = 1;
    // Before a game has started a character can only be deselected, so the call then always takes
    // the removal branch below.
    if (opponentInUse[character]) opponentInUse[character] = 0;
    else if (gameStarted) opponentInUse[character] = 1;

    if (!opponentInUse[character]) {
        for (int s = 0; s < 9; ++s) {
            if (!seatHoldsCharacter(*this, s, character)) continue;
            emptySeat(*this, s);
            // The counts drop only while the result stays at or above limit: with limit 9, a table
            // of 10 becomes 9, but a table of 9 loses the occupant and keeps its count.
            if (tableSize - 1 >= limit) {
                --tableSize;
                --playersInHand;
            }
        }
        return;
    }
    if (limit >= 9 || !gameStarted) return;
    optionsSection = 5;
    if (tableSize - 1 <= limit) {
        ++tableSize;
        ++playersInHand;
    }
    // The size may have just grown: going from 6 to 7 suggests seat 5, used only if no freed seat
    // is available.
    seatCharacter(*this, character, tableSize - 2);
}

void Game::windowTrimLineUp()
{
    // The thresholds accumulate: 7 players pass the tests for 9 and 8, and 5 players pass all of
    // them. Each call flips a selection, so it removes only a character selected at that moment.
    if (playersAtTable >= 10) return;
    const bool wide = window_controls::screenWidth() >= window_controls::kWideScreen;
    toggleOpponent(wide ? 5 : 6, 10);
    if (playersAtTable < 9) toggleOpponent(wide ? 8 : 7, 9);
    if (playersAtTable < 8) {
        if (wide) {
            toggleOpponent(0, 10);
            toggleOpponent(3, 9);
        } else {
            toggleOpponent(1, 8);
            toggleOpponent(2, 7);
        }
    }
    if (playersAtTable < 6) {
        if (wide) {
            toggleOpponent(1, 8);
            toggleOpponent(2, 7);
            toggleOpponent(6, 10);
            toggleOpponent(7, 9);
        } else {
            toggleOpponent(5, 6);
            toggleOpponent(8, 5);
            toggleOpponent(0, 4);
            toggleOpponent(3, 3);
        }
    }
}

void Game::reducePlayerCount(int n)
{
    const int old = playersInHand;
    if (n >= old) return;
    const bool narrow = window_controls::screenWidth() < 1000;
    const int* list = narrow ? seatRemovalNarrowTable : seatRemovalWideTable;
    const int length = narrow ? 6 : 8;
    for (int m = n; m < old; ++m) {
        // Adding length keeps the index non-negative for m below 2. In the wide layout, going from
        // 6 to 4 starts at index 2 (seat 7), then index 3 (seat 1).
        const int start = ((m - 2) % length + length) % length;
        for (int step = 0; step < length; ++step) {
            const int seat = list[(start + step) % length];
            // An already empty seat passes the turn to the next in the list, wrapping round; if
            // all are empty, nobody leaves for this m.
            if (seatEmpty[seat]) continue;
            emptySeat(*this, seat);
            break;
        }
    }
    tableSize = n;
    playersInHand = n;
    repaint();
}
