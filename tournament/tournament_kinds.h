#pragma once

#include "engine/table/betting_codes.h"

// The ten tournaments of the "Tournament Start" menu.

// Only the shoot-out plays differently; a turbo plays like a plain one.
enum TournamentKindCode { kPlainTournament = 0, kTurboTournament = 1, kShootOutTournament = 2 };

struct TournamentKind {
    const char* menuCaption;
    const char* lobbyTitle;  // also how the Double Stake tournament is told apart
    int kind;
    int tables;
    int seats;               // per table
    int entrants;
    int structure;           // a BettingStructure
    int raiseCap;            // 4 bets per street for all together, 999 none
};

// In menu order. "Turbo Limit 45 Players / 5 Tables" seats 54 players at six
// tables of nine, whatever its caption says.
inline constexpr TournamentKind tournamentKindTable[] = {
    {"Turbo No Limit 30 Players / 3 Tables", "Tournament Turbo no Limit", kTurboTournament, 3, 10, 30, kNoLimit, 999},
    {"Shootout No Limit 36 Players / 6 Tables", "Tournament Shootout no Limit", kShootOutTournament, 6, 6, 36, kNoLimit, 999},
    {"No Limit 81 Players / 9 Tables", "Tournament no Limit", kPlainTournament, 9, 9, 81, kNoLimit, 999},
    {"Pot Limit 72 Players / 12 Tables", "Tournament Pot Limit", kPlainTournament, 12, 6, 72, kPotLimit, 999},
    {"Limit 108 Players / 12 Tables", "Tournament Limit", kPlainTournament, 12, 9, 108, kLimit, 4},
    {"Shootout No Limit 64 Players / 32 Tables", "Tournament Shootout no Limit", kShootOutTournament, 32, 2, 64, kNoLimit, 999},
    {"Double Stake No Limit 96 Players / 12 Tables", "Tournament Double Stake", kPlainTournament, 12, 8, 96, kNoLimit, 999},
    {"No Limit 100 Players / 10 Tables", "Tournament no Limit", kPlainTournament, 10, 10, 100, kNoLimit, 999},
    {"Turbo Limit 45 Players / 5 Tables", "Tournament Turbo Limit", kTurboTournament, 6, 9, 54, kLimit, 4},
    {"Turbo Pot Limit 96 Players / 16 Tables", "Tournament Turbo Pot Limit", kTurboTournament, 16, 6, 96, kPotLimit, 999},
};
inline constexpr int kTournamentKindCount = sizeof tournamentKindTable / sizeof tournamentKindTable[0];

inline constexpr const char* kDoubleStakeTitle = "Tournament Double Stake";

// A tournament menu command: the kind's settings, then the set-up.
void startTournamentOfKind(int row);

// The Double Stake tournament runs (its title is in the lobby).
bool doubleStakeTournament();
