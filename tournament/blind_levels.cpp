// The blind level of a tournament, set at every continue click before the
// next hand's blinds are posted.
#include "tournament/blind_levels.h"

#include <algorithm>
#include <string>

#include "engine/game.h"
#include "tournament/tournament_globals.h"
#include "tournament/tournament_window.h"

int blindLevelAfter(long long elapsedSeconds)
{
    const long long level = elapsedSeconds / kSecondsPerLevel;
    return static_cast<int>(std::clamp<long long>(level, 0, kBlindLevelCount - 1));
}

std::string newLevelText(int bigBlind)
{
    return " \n" + std::string(30, ' ') + "New blinds:" + std::string(13, ' ') + std::to_string(bigBlind / 2) + "/" +
           std::to_string(bigBlind) + std::string(34, ' ') + "\n ";
}

void applyTournamentBlindLevel()
{
    const long long elapsed = static_cast<long long>(tournamentCalendarSeconds()) - tournamentStartTime;
    const int level = blindLevelAfter(elapsed);
    const int newBigBlind = blindLevelTable[level];
    // Level 0 (and a big blind already right) goes without a word, so the
    // blinds of a new clock fall back quietly.
    if (level > 0 && newBigBlind != game.bigBlind)
        showNewLevelBox(newLevelText(newBigBlind));
    game.bigBlind = newBigBlind;
    game.blindLevel = level + 1;
}
