// Clicks on the options screen: OK back to the table, and the choice boxes
// and characters, each redrawing only what it changed.
#include <cstdint>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/dialogs.h"
#include "presentation/line_up.h"
#include "presentation/options_screen.h"
#include "presentation/sounds.h"
#include "presentation/window_state.h"
#include "sdimain.h"

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The box i (0..3) of a two-by-two group whose first box takes the clicks
// in x0..x0 + 41 and y0..y0 + 41, columns dx and rows 80 pixels apart; -1
// when the click is in none.
int boxAt(int x, int y, int x0, int dx, int y0)
{
    for (int i = 0; i < 4; ++i) {
        const int c = i % 2, r = i / 2;
        if (within(x, x0 + dx * c, x0 + 41 + dx * c) && within(y, y0 + 80 * r, y0 + 41 + 80 * r)) return i;
    }
    return -1;
}

int characterAt(int x, int y)
{
    for (int k = 0; k < 12; ++k) {
        const int c = k % 4, r = k / 4;
        if (within(x, 348 + 125 * c, 389 + 125 * c) && within(y, 108 + 120 * r, 149 + 120 * r)) return k;
    }
    return -1;
}

// A tournament sets its own blinds: the big-blind buttons stay hidden there.
void showTableControls()
{
    Form1->TrackBar2.show();
    if (tournamentMode) return;
    for (platform::Button* b : {&Form1->Stak1, &Form1->Stak2, &Form1->Stak3, &Form1->Stak4}) b->show();
}

// OK: back to the table, with a new hand when the line-up changed. With no
// change of the line-up the hand goes on, whatever the selection says.
void okClick(Game& g)
{
    g.drawText(450, 168, "Tactic", 7, -5, 2);
    g.drawText(450, 195, "Tide        Agressive", 7, -5, 2);
    g.drawText(450, 342, "Big Blind", 7, -5, 2);
    showTableControls();
    screenMode = 0;
    g.optionsSection = 0;
    if (g.optionsDirty) {
        g.loopSeat = g.firstSeat = g.lastActorSeat = 0;
        g.optionsDirty = 0;
        g.resetHand();
        g.postBlinds();
        g.handState = kPreflopOpen;
        g.handOver = 0;
        g.eraseRect(0, 568, 0, 796);
        g.dealHand();
    } else {
        g.repaint();
    }
    if (!tournamentMode) g.drawBlindSelector(13);
}

// A new number of players: characters 0 .. n - 2 take the first n - 1
// computer seats the layout shows, with the initial stake, the shown seats
// after them are listed as free, and every other computer seat is emptied.
void rebuildLineUp(Game& g, int largest)
{
    const int opponents = g.tableSize - 1;
    for (int slot = 0; slot < 6; ++slot) g.freeSeats[slot] = -1;
    for (int j = 5; j >= opponents - 1 && j >= 0; --j) g.freeSeats[j] = shownSeat(j + 1);
    g.optionsDirty = 1;
    for (int k = 0; k < 12; ++k) g.opponentInUse[k] = k < opponents ? 1 : 0;
    int seated[10] = {};
    for (int k = 0; k < opponents; ++k) seated[shownSeat(k)] = 1;
    if (largest == 10) seated[9] = 1;
    for (int seat = 0; seat < 10; ++seat) {
        if (seat == 9 && largest != 10) continue;
        if (!seated[seat]) {
            vacateSeat(g, seat);
            continue;
        }
        setUpPlayerSeat(g, seat);
        g.pairQuality[seat] = 0;
        g.seatAmountText[seat][0] = '_';
        g.seatAmountText[seat][1] = '\0';
        if (seat < 9) {
            int k = 0;
            while (shownSeat(k) != seat) ++k;
            const CharacterEntry& c = characterTable[k];
            g.seatProfiles[seat].assign(c.bluff, c.aggression, c.looseness, c.name);
        }
    }
    g.optionsSection = kOptionsCharacters;
}

void fullTableWarning(int largest)
{
    playSound(Sound::Warning);
    platform::messageBox(largest == 10 ? "There are 10 players in the game. If you'd like to play with other player:\n"
                                         "Step 1 - remove one of 9 opponents;\nStep 2: add desired player."
                                       : "There are 8 players in the game. If you'd like to play with other player:\n"
                                         "Step 1 - remove one of 7 opponents;\nStep 2: add desired player.",
                         "Warning");
}

// A refused click (the table is full) changes nothing.
void characterClick(Game& g, int k, int largest)
{
    if (g.opponentInUse[k]) {
        g.optionsDirty = 1;
        g.opponentInUse[k] = 0;
        for (int seat = 0; seat <= largest - 2; ++seat) {
            if (g.seatEmpty[seat] || !seatHoldsCharacter(g, seat, k)) continue;
            emptySeat(g, seat);
            --g.tableSize;
            --g.playersInHand;
        }
    } else if (g.tableSize < largest) {
        g.optionsDirty = 1;
        g.opponentInUse[k] = 1;
        g.optionsSection = kOptionsCharacters;
        ++g.tableSize;
        ++g.playersInHand;
        seatCharacter(g, k, g.tableSize - 2);
    } else {
        fullTableWarning(largest);
    }
}

// The new initial cash; every player's stack moves by the difference, but
// never below what the seat has already put in this hand.
void initialCashClick(Game& g, int i)
{
    const int difference = initialStakeTable[i] - g.initialStake;
    g.initialStake = initialStakeTable[i];
    for (int seat = 0; seat < 10; ++seat) {
        if (g.seatEmpty[seat]) continue;
        g.stack[seat] += difference;
        if (g.stack[seat] < g.bet[seat]) g.stack[seat] = g.bet[seat];
    }
    g.optionsSection = kOptionsInitialCash;
}

}  // namespace

void optionsScreenClick(int x, int row)
{
    Game& g = game;
    if (layoutOffsetY != 0) {
        x -= layoutOffsetX;
        row -= layoutOffsetY;
    }
    const int y = row;
    const int largest = largestTable();
    // In a tournament the line-up and the chips belong to the tournament's
    // tables: only the big blind and the raise cap can be chosen.
    const bool lineUpFixed = tournamentMode == 1;

    if (within(x, 619, 759) && within(y, 456, 544)) {
        okClick(g);
        return;
    }
    if (!lineUpFixed) {
        const int count = boxAt(x, y, 181, 80, 88);
        if (count >= 0) {
            constexpr int kTenSizes[4] = {2, 6, 8, 10}, kEightSizes[4] = {2, 4, 6, 8};
            g.tableSize = g.playersInHand = largest == 10 ? kTenSizes[count] : kEightSizes[count];
            g.optionsSection = kOptionsOpponentCount;
        }
        // Only a new number of players rebuilds the line-up; any other
        // click leaves the players seated as they are.
        if (count >= 0 && g.tableSize - 1 != selectedCharacterCount()) {
            rebuildLineUp(g, largest);
        } else {
            const int k = characterAt(x, y);
            if (k >= 0) characterClick(g, k, largest);
        }
    }
    const int blind = boxAt(x, y, 21, 78, 88);
    if (blind >= 0) {
        g.bigBlind = g.bigBlindOptions[blind];
        g.optionsSection = kOptionsBigBlind;
    }
    const int cap = boxAt(x, y, 21, 78, 298);
    if (cap >= 0) {
        g.raiseCap = g.raiseCapOptions[cap];
        g.optionsSection = kOptionsRaiseCap;
    }
    if (!lineUpFixed) {
        const int cash = boxAt(x, y, 181, 80, 298);
        if (cash >= 0) initialCashClick(g, cash);
    }
    g.drawOptionsScreen();
    g.optionsSection = 0;
}
