// Defaults, new game and seating: which computer seats play for the table
// size and the screen, and the state a first hand starts from.
#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "engine/table/window_controls.h"
#include "engine/table/table_view.h"

namespace {

// Computer seats 0..8 as a bit set.
constexpr unsigned seats(std::initializer_list<int> list)
{
    // Bit s stands for seat s: {0, 3, 4, 5, 8} gives 1 + 8 + 16 + 32 + 256 = 313.
    unsigned mask = 0;
    for (int s : list) mask |= 1u << s;
    return mask;
}

// One row per table size, with a seat mask for each screen width. The human's seat 9 is in no
// mask, so the callers of seatsFor add it themselves.
struct SeatLayout {
    int players;
    unsigned wide;
    unsigned narrow;
};

// Occupied computer seats by table size: the seats chosen so that a table
// looks balanced in either layout.
constexpr SeatLayout kOccupiedSeats[] = {
    {2, seats({4}), seats({4})},
    {6, seats({1, 2, 4, 6, 7}), seats({0, 3, 4, 5, 8})},
    {8, seats({0, 1, 2, 3, 4, 6, 7}), seats({0, 1, 2, 3, 4, 5, 8})},
    {9, seats({0, 1, 2, 3, 4, 6, 7, 8}), seats({0, 1, 2, 3, 4, 6, 7, 8})},
    {10, seats({0, 1, 2, 3, 4, 5, 6, 7, 8}), seats({0, 1, 2, 3, 4, 5, 6, 7, 8})},
};

// Seats given start-of-program values; seat 4 always.
constexpr SeatLayout kDefaultedSeats[] = {
    {2, seats({4}), seats({4})},
    {6, seats({1, 2, 4, 6, 7}), seats({0, 3, 4, 5, 8})},
    {8, seats({0, 1, 2, 3, 4, 6, 7}), seats({0, 1, 2, 3, 4, 5, 8})},
    {9, seats({0, 1, 2, 3, 4, 6, 7, 8}), seats({4})},
    {10, seats({0, 1, 2, 3, 4, 5, 6, 7, 8}), seats({0, 1, 2, 3, 4, 5, 6, 7, 8})},
};

// Picks the row matching playersAtTable. A size without a row, such as 7, yields `otherwise`:
// setupSeats then leaves all computer seats empty, while setDefaults still prepares seat 4.
unsigned seatsFor(const SeatLayout (&table)[5], unsigned otherwise)
{
    const bool wide = window_controls::screenWidth() >= window_controls::kWideScreen;
    for (const SeatLayout& row : table)
        if (row.players == playersAtTable) return wide ? row.wide : row.narrow;
    return otherwise;
}

constexpr int kDefaultStake = 4000;

// The seat number also indexes the line-up table, so a seat gets the same character each time.
void assignDefaultProfile(Game& g, int seat)
{
    const ProfileEntry& p = defaultLineupTable[seat];
    g.seatProfiles[seat].assign(p.bluff, p.aggression, p.looseness, p.name);
}

}  // namespace

// Reads playersAtTable, which must be set beforehand. Seats outside the mask keep their old state,
// since nothing here marks a seat empty; setupSeats does that.
void Game::setDefaults()
{
    loopSeat = firstSeat = lastActorSeat = 0;
    tableSize = playersInHand = playersAtTable;
    betMadeInStreet = 0;
    street = 0;
    potChips = 0;
    allInCount = 0;
    countBetsMode = 1;
    structure = kNoLimit;

    // Six players on a narrow screen give 313 | 512 = 825: seats 0, 3, 4, 5, 8 and the human's 9.
    const unsigned defaulted = seatsFor(kDefaultedSeats, seats({4})) | (1u << 9);
    for (int i = 0; i < 10; ++i)
        if (defaulted & (1u << i)) seatEmpty[i] = 0;

    initialStake = kDefaultStake;
    raiseCap = 4;
    bigBlind = 40;
    optionsSection = 0;
    humanActionCount = 0;

    for (int i = 0; i < 10; ++i) {
        if (!(defaulted & (1u << i))) continue;
        action[i] = kActionNone;
        outOfBetting[i] = 0;
        toAct[i] = 1;
        freeSeats[i] = -1;
        opponentInUse[i] = 1;
        stack[i] = kDefaultStake;
        allInRecord[i] = {0, 0};
        bet[i] = i < 2 ? 20 : 0;
    }

    // The loop above flagged seat 9 along with the others, but the human is no computer opponent.
    opponentInUse[9] = 0;
    for (int c = 0; c < 12; ++c) {
        std::strncpy(characterNames[c], characterTable[c].name, sizeof characterNames[c] - 1);
        // strncpy writes no terminator when the name fills the buffer, so a longer name is cut
        // here.
        characterNames[c][sizeof characterNames[c] - 1] = '\0';
    }
    for (int s = 0; s < 9; ++s) assignDefaultProfile(*this, s);
}

// Needs initialStake set first. It rewrites occupancy, stack and bet of all ten seats, but leaves
// the betting flags alone.
void Game::setupSeats()
{
    const unsigned occupied = seatsFor(kOccupiedSeats, 0);
    int stake = initialStake;
    // Only the local stake is doubled, so a repeated call gives 8000 from 4000 again, not 16000.
    if (tournamentMode && std::strcmp(window_controls::lobbyTitle(), "Tournament Double Stake") == 0)
        stake *= 2;
    for (int i = 0; i < 9; ++i) {
        const bool used = occupied & (1u << i);
        seatEmpty[i] = used ? 0 : 1;
        stack[i] = used ? stake : 0;
        bet[i] = 0;
    }
    seatEmpty[9] = 0;
    stack[9] = stake;
    bet[9] = 0;
}

// Only the first call seats the players and posts blinds; later calls restore the defaults and
// deal. setDefaults must precede setupSeats, which reads the initialStake it sets.
void Game::startDefaultGame()
{
    if (!gameStarted) trimLineUp();
    setDefaults();
    if (!gameStarted) {
        loopSeat = firstSeat = lastActorSeat = 0;
        playersInHand = tableSize;
        setupSeats();
        for (int i = 0; i < 10; ++i)
            if (opponentInUse[i]) seatEmpty[i] = 0;
        handOver = 0;
        resetHand();
        postBlinds();
        handState = kPreflopOpen;
    }
    gameSpeed = 24;
    gameStarted = 1;
    window_controls::setBetSliderRange(40, 4000);
    initialStake = kDefaultStake;
    // Overwrites the stacks from setupSeats, empty seats included.
    for (int& chips : stack) chips = kDefaultStake;
    if (gameKind == 1) {
        raiseCap = 4;
        bigBlind = 40;
    }
    dealHand();
}

void Game::newGame()
{
    screenMode = 0;
    loopSeat = 0;
    firstSeat = 2;
    lastActorSeat = 0;
    tableSize = playersInHand = playersAtTable;
    // Counts seats from 0 regardless of the layout. setupSeats then rewrites seatEmpty, so only
    // freeSeats and opponentInUse last from this loop.
    for (int i = 0; i < playersAtTable && i < 10; ++i) {
        freeSeats[i] = -1;
        // The table size includes the human: six players flag seats 0 to 4.
        if (i < playersAtTable - 1) opponentInUse[i] = 1;
        seatEmpty[i] = 0;
    }
    setupSeats();
    window_controls::setBetSliderPosition(bigBlind);

    for (int s = 0; s < 7; ++s) assignDefaultProfile(*this, s);
    if (playersAtTable == 9) assignDefaultProfile(*this, 7);
    if (playersAtTable == 10) assignDefaultProfile(*this, 8);

    resetHand();
    // Must follow setupSeats, which zeroes every bet and would wipe the blinds.
    postBlinds();
    window_controls::hideBetSlider();
    handState = kPreflopOpen;
    handOver = 0;
    eraseRect(0, 568, 0, 796);
    dealHand();
}
