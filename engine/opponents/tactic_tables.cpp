#include "engine/game.h"
#include "engine/globals.h"

// Rows run from slider position 10 (row 0) down to position 0 (row 10);
// columns are seats 0..8.
constexpr int tacticBluffTable[11][9] = {
    {10, 8, 7, 6, 3, 9, 3, 9, 8},
    {9, 8, 6, 5, 2, 8, 2, 8, 7},
    {8, 7, 5, 4, 2, 7, 2, 7, 6},
    {7, 6, 5, 4, 2, 6, 2, 6, 5},
    {6, 5, 4, 3, 1, 5, 1, 5, 4},
    {5, 4, 3, 3, 1, 4, 1, 4, 3},
    {4, 3, 3, 2, 1, 3, 1, 3, 2},
    {3, 2, 2, 1, 0, 2, 0, 2, 1},
    {2, 1, 0, 0, 0, 1, 0, 1, 1},
    {1, 0, 0, 0, 0, 1, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

constexpr int tacticAggressionTable[11][9] = {
    {4, 6, 8, 10, 3, 9, 8, 2, 10},
    {3, 5, 7, 9, 2, 8, 7, 2, 9},
    {3, 5, 6, 8, 2, 7, 6, 2, 8},
    {3, 4, 6, 7, 2, 6, 6, 1, 7},
    {2, 4, 5, 6, 1, 5, 5, 1, 6},
    {2, 3, 4, 5, 1, 4, 4, 1, 5},
    {2, 3, 3, 4, 1, 3, 3, 1, 4},
    {1, 2, 2, 3, 0, 2, 2, 0, 3},
    {1, 1, 1, 2, 0, 1, 1, 0, 2},
    {0, 0, 0, 1, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

constexpr int tacticLoosenessTable[11][9] = {
    {10, 8, 4, 5, 9, 2, 3, 10, 8},
    {9, 8, 3, 4, 8, 2, 2, 9, 7},
    {8, 7, 3, 4, 7, 1, 2, 8, 6},
    {7, 6, 3, 3, 6, 1, 2, 7, 5},
    {6, 5, 2, 3, 5, 1, 1, 6, 4},
    {5, 4, 2, 2, 5, 1, 1, 5, 3},
    {4, 3, 2, 2, 4, 0, 1, 4, 2},
    {3, 2, 1, 1, 3, 0, 0, 3, 1},
    {2, 1, 1, 1, 2, 0, 0, 2, 1},
    {1, 0, 0, 0, 1, 0, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// The tactic slider's effect. Seats 7 and 8 follow it only at the ten-seat
// table setting; names are kept, so seated characters take their seat's
// column. The decisions read the position from tacticPosition. Nothing is
// drawn.
void Game::applyTactic(int position)
{
    if (position < 0) position = 0;
    if (position > 10) position = 10;
    tacticPosition = position;
    const int row = 10 - position;
    const int lastSeat = playersAtTable == 10 ? 8 : 6;
    for (int s = 0; s <= lastSeat; ++s) {
        SeatProfile& profile = seatProfiles[s];
        profile.assign(tacticBluffTable[row][s], tacticAggressionTable[row][s], tacticLoosenessTable[row][s],
                       profile.name);
    }
}
