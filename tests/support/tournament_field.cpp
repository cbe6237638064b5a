/*
 * Derives the counts, chip totals and entrant lists of a tournament from its shape: 3 tables of 10
 * with 4000 chips give 30 entrants and 120000 chips in all.
 */
#include "support/tournament_field.h"

#include <cstdio>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"

void fillTournamentField(const TournamentShape& shape, int chips)
{
    tournamentMode = 1;
    game.tournamentKind = shape.kind;
    game.tableCount = game.tableCountAtStart = shape.tables;
    game.tournamentTableSize = shape.seats;
    game.tournamentPlayers = shape.tables * shape.seats;
    game.playersRemaining = game.tournamentPlayers;
    game.blindLevel = 1;
    game.maxChips = game.minChips = chips;
    game.totalChips = chips * game.tournamentPlayers;
    // All 108 places are rewritten, so a smaller field leaves no entrants of a larger one behind;
    // 12 tables of 9 fill them exactly.
    for (int k = 0; k < 108; ++k) {
        const bool seated = k < game.tournamentPlayers;
        game.tournamentChips[k] = seated ? chips : 0;
        game.tournamentNames[k] = seated ? "E" + std::to_string(k) : "  ";
        std::snprintf(game.tournamentNameText[k], sizeof game.tournamentNameText[k], "%s",
                      game.tournamentNames[k].c_str());
    }
    for (int t = 0; t < 32; ++t) game.tablePlayers[t] = t < shape.tables ? shape.seats : 0;
}
