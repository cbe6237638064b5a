/*
 * Translates seats of tournament table 0 to live seats and back through one list of seatings. The
 * row is looked up on every call, from the table size in the global game and the current screen
 * width, so both directions agree as long as neither changes.
 */
#include "tournament/table_zero.h"

#include "engine/game.h"
#include "engine/table/window_controls.h"

namespace {

// Live seats of tournament seats 0, 1, 2 ... by table size and screen.
struct Seating {
    int tableSize;
    bool wide;
    // Shorter rows are padded with zeros, and 0 is a real live seat, so readers must stop at
    // tableSize.
    int seats[10];
};

constexpr Seating kSeatings[] = {
    {10, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {10, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {9, true, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
    {9, false, {0, 1, 2, 3, 4, 6, 7, 8, 9}},
    {8, true, {0, 1, 2, 3, 4, 6, 7, 9}},
    {8, false, {0, 1, 2, 3, 4, 5, 8, 9}},
    {6, true, {1, 2, 4, 6, 7, 9}},
    {6, false, {0, 3, 4, 5, 8, 9}},
    {2, true, {4, 9}},
    {2, false, {4, 9}},
};

const Seating* currentSeating()
{
    const bool wide = window_controls::screenWidth() >= window_controls::kWideScreen;
    for (const Seating& s : kSeatings)
        if (s.tableSize == game.tournamentTableSize && s.wide == wide) return &s;
    // A table size without a row makes both lookups answer -1.
    return nullptr;
}

}  // namespace

int liveSeatOf(int tournamentSeat)
{
    const Seating* s = currentSeating();
    if (!s || tournamentSeat < 0 || tournamentSeat >= s->tableSize) return -1;
    return s->seats[tournamentSeat];
}

int tournamentSeatOf(int liveSeat)
{
    const Seating* s = currentSeating();
    if (!s) return -1;
    for (int k = 0; k < s->tableSize; ++k)
        if (s->seats[k] == liveSeat) return k;
    return -1;
}
