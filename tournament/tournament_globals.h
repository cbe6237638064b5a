#pragma once

#include <array>
#include <string>

#include "tournament/nicknames.h"

// The rows of the nickname table as strings, in the same order.
std::array<std::string, kNicknameCount> nicknameStrings();

// State of the tournaments outside the engine object, held in one value with
// each start value beside it; the names below refer into it.
struct TournamentGlobals {
    // Calendar second from which the tournament blind levels count.
    int startTime = 0;
    // The nicknames the set-up draws from.
    std::array<std::string, kNicknameCount> nicknames = nicknameStrings();
};
extern TournamentGlobals tournamentGlobals;

inline constexpr int& tournamentStartTime = tournamentGlobals.startTime;
inline constexpr auto& nicknames = tournamentGlobals.nicknames;

// Every value above back to its start, by a fresh value.
void resetTournamentGlobals();
