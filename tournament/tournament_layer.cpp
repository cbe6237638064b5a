/*
 * Forwards the table's tournament hooks to the global game's tournament methods.
 */
#include "tournament/tournament_layer.h"

#include "engine/game.h"
#include "engine/table/tournament_hooks.h"

namespace {

class TournamentLayer final : public TournamentHooks {
public:
    void advanceTournament(int count) override { game.tournamentAdvance(count); }
    bool finishTournamentHand() override { return game.tournamentFinishHand(); }
    void endTournament(const char* caption) override { game.tournamentEnd(caption); }
};

}  // namespace

void installTournamentLayer()
{
    // Static because the hooks are installed by address and must outlive this call.
    static TournamentLayer hooks;
    installTournamentHooks(&hooks);
}
