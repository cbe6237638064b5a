/*
 * Holds the tournament state in one object; a reset assigns over it in place, so the header's
 * references stay valid.
 */
#include "tournament/tournament_globals.h"

std::array<std::string, kNicknameCount> nicknameStrings()
{
    std::array<std::string, kNicknameCount> names;
    for (int i = 0; i < kNicknameCount; ++i) names[i] = nicknameTable[i];
    return names;
}

TournamentGlobals tournamentGlobals;

void resetTournamentGlobals() { tournamentGlobals = TournamentGlobals{}; }
