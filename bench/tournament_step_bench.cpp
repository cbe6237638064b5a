// Cost of the tournament step after each of the human's hands in the
// largest tournament (108 entrants, 12 tables): every other table's
// simulated hand, the eliminations, the balancing and breaking. Measured at
// the start and after some hundred steps, when tables are being broken.
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include <memory>

#include "engine/game.h"
#include "support/headless_tournament.h"

namespace {

int ableLiveSeats()
{
    int n = 0;
    for (int s = 0; s < 10; ++s)
        if (!game.seatEmpty[s] && game.stack[s] >= game.bigBlind) ++n;
    return n;
}

void BM_TournamentStep108(benchmark::State& state)
{
    headless::TournamentConfig config;
    config.kind = 4;  // "Limit 108 Players / 12 Tables"
    headless::Tournament tournament(config, 2024);
    for (int i = 0; i < state.range(0); ++i) game.advanceTournament(ableLiveSeats());
    const auto saved = std::make_unique<Game>(game);
    const int count = ableLiveSeats();
    for (auto _ : state) {
        state.PauseTiming();
        game = *saved;
        state.ResumeTiming();
        game.advanceTournament(count);
        benchmark::DoNotOptimize(game.totalChips);
    }
    state.counters["tables"] = saved->tableCount;
    state.counters["players"] = saved->playersRemaining;
}
BENCHMARK(BM_TournamentStep108)->Arg(0)->Arg(150)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
