// Setting a tournament up: every seat of every table gets its chips and a
// nickname of its own, and the human's table starts a new game.
#include "engine/game.h"
#include "engine/globals.h"
#include "tournament/tournament_globals.h"
#include "tournament/tournament_kinds.h"
#include "tournament/tournament_seats.h"
#include "tournament/tournament_window.h"

namespace {

constexpr int kTournamentStake = 4000;
constexpr int kMaxSeats = 108;
// Nicknames drawn from; the last row is never given out.
constexpr int kDrawnNicknames = kNicknameCount - 1;

bool nameTaken(const Game& g, int seats, const std::string& name)
{
    for (int k = 0; k < seats; ++k)
        if (g.tournamentNames[k] == name) return true;
    return false;
}

// A random nickname that none of the seats before k has. The two rows that
// read "Ben" count as one name, which leaves exactly as many names as the
// largest tournament has entrants; the draw ends, and a last sweep in row
// order makes that certain.
int drawNickname(const Game& g, int k)
{
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int j = random(kDrawnNicknames);
        if (!nameTaken(g, k, nicknames[j])) return j;
    }
    for (int j = 0; j < kDrawnNicknames; ++j)
        if (!nameTaken(g, k, nicknames[j])) return j;
    return 0;
}

}  // namespace

void Game::startTournament()
{
    using namespace tournament;
    tournamentMode = 1;
    disableTournamentMenuItems();
    trimLineUp();
    for (int t = 0; t < 32; ++t) {
        tableButton[t] = 0;
        tableBigBlindSeat[t] = 1;
    }

    // The stake the live table seats its players with is the tournament's,
    // whatever the options screen made of it, so both tables agree.
    initialStake = kTournamentStake;
    const int chips = doubleStakeTournament() ? 2 * kTournamentStake : kTournamentStake;
    const int seats = tableCount * tournamentTableSize;
    for (int k = 0; k < seats && k < kMaxSeats; ++k) {
        tournamentChips[k] = chips;
        tournamentBet[k] = 0;
        const int j = drawNickname(*this, k);
        setSeatName(*this, k, nicknames[j]);
    }
    // Seats beyond this tournament's keep nothing of an earlier one.
    for (int k = seats; k < kMaxSeats; ++k) {
        clearSeat(*this, k);
        tournamentBet[k] = 0;
    }
    placeLobbyForSetUp();

    for (int t = 0; t < 32; ++t) tablePlayers[t] = t < tableCount ? tournamentTableSize : 0;
    playersRemaining = seats;
    blindLevel = 1;
    maxChips = minChips = chips;
    totalChips = seats * chips;

    bigBlind = 40;
    newGame();
    hideBigBlindButtons();
    finisherCount = 0;
    tournamentStartTime = static_cast<int>(tournamentCalendarSeconds());
}
