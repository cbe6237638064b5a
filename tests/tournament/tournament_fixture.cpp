/*
 * Writes a tournament's state straight into the global game, table by table, then fills the live
 * table from table 0's chips, so a test can call the tournament step on exact numbers. The other
 * functions read the result back from the same flat seat arrays, in which each table owns a run of
 * tournamentTableSize entries.
 */
#include "tournament_fixture.h"

#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "support/headless_table.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_seats.h"

namespace tournament_fixture {

void arrange(int seats, const std::vector<int>& players, int chips, int kind)
{
    headless::startQuietGame();
    auto& hooks = platform::hooks();
    hooks.setLogging(true);
    hooks.clearLog();
    hooks.injectScreenSize(1280, 1024);
    std::strcpy(playerName, "Tester");
    tournamentMode = 1;
    tacticPosition = 4;
    game.tournamentTableSize = seats;
    game.tableCount = game.tableCountAtStart = static_cast<int>(players.size());
    game.tournamentKind = kind;
    game.bigBlind = 40;
    game.structure = kNoLimit;
    game.initialStake = 4000;
    game.tournamentPlayers = 0;
    // All 108 places are cleared, not only those about to be filled: totalChips sums the whole
    // array, so chips left from a larger arrangement would be counted.
    for (int k = 0; k < 108; ++k) tournament::clearSeat(game, k);
    for (int t = 0; t < 32; ++t) {
        game.tableButton[t] = 0;
        game.tableBigBlindSeat[t] = 1;
    }
    for (int t = 0; t < game.tableCount; ++t) {
        for (int p = 0; p < players[t]; ++p) {
            // With three players at a six-seat table 0, p = 2 is the human and goes to seat 5,
            // while the others take seats 0 and 1. With no players there is no human.
            const bool human = t == 0 && p == players[t] - 1;
            const int s = human ? seats - 1 : p;
            const int k = tournament::seatIndex(game, t, s);
            tournament::setSeatName(game, k, human ? "Human" : "T" + std::to_string(t) + "S" + std::to_string(s));
            game.tournamentChips[k] = chips;
            ++game.tournamentPlayers;
        }
    }
    game.playersRemaining = game.tournamentPlayers;
    for (int live = 0; live < 10; ++live) {
        game.seatEmpty[live] = 1;
        game.stack[live] = 0;
        game.transferMark[live] = 0;
    }
    for (int s = 0; s < seats; ++s) {
        const int live = liveSeatOf(s);
        if (game.tournamentChips[s] <= 0) continue;
        game.seatEmpty[live] = 0;
        game.stack[live] = game.tournamentChips[s];
    }
}

std::vector<int> playersPerTable()
{
    std::vector<int> out;
    for (int t = 0; t < game.tableCount; ++t) out.push_back(tournament::playersAt(game, t));
    return out;
}

int tableOf(const std::string& name)
{
    // The chips test comes with the name because a busted player's name can still stand on his
    // seat; he counts as sitting nowhere.
    for (int k = 0; k < game.tableCount * game.tournamentTableSize; ++k)
        if (game.tournamentChips[k] > 0 && game.tournamentNames[k] == name) return k / game.tournamentTableSize;
    return -1;
}

int ableLiveSeats()
{
    int n = 0;
    for (int live = 0; live < 10; ++live)
        if (!game.seatEmpty[live] && game.stack[live] > 0) ++n;
    return n;
}

int totalChips()
{
    int sum = 0;
    for (int k = 0; k < 108; ++k) sum += game.tournamentChips[k];
    return sum;
}

std::vector<std::string> textsWritten()
{
    std::vector<std::string> out;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Text)) out.push_back(e.name);
    return out;
}

}  // namespace tournament_fixture
