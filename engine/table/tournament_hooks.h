#pragma once

// What the settlement of a hand asks of a running tournament. The tournament
// layer implements these hooks and the window installs them at start-up;
// with none installed no tournament runs: the step and the end do nothing and
// no hand finishes a tournament.
class TournamentHooks {
public:
    virtual ~TournamentHooks() = default;
    // The operations of Game (engine/game.h) by the same names.
    virtual void advanceTournament(int count) = 0;
    virtual bool finishTournamentHand() = 0;
    virtual void endTournament(const char* caption) = 0;
};

// Installing nullptr leaves the table without a tournament.
void installTournamentHooks(TournamentHooks* hooks);
