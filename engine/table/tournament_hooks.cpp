// The tournament's operations that the settlement calls, each handed to the
// installed hooks.
#include "engine/table/tournament_hooks.h"

#include "engine/game.h"

namespace {

TournamentHooks* installedHooks = nullptr;

}  // namespace

void installTournamentHooks(TournamentHooks* hooks) { installedHooks = hooks; }

void Game::advanceTournament(int count)
{
    if (installedHooks) installedHooks->advanceTournament(count);
}

bool Game::finishTournamentHand() { return installedHooks && installedHooks->finishTournamentHand(); }

void Game::endTournament(const char* caption)
{
    if (installedHooks) installedHooks->endTournament(caption);
}
