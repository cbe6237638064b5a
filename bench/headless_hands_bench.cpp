// Whole hands per second at a ten-seat table, the headless driver playing
// the human, for each betting structure.
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include "support/headless_table.h"

namespace {

// One table is built before the timed loop and plays one hand per iteration, so its construction
// is not timed and items per second means hands per second.
void wholeHandsTenSeats(benchmark::State& state)
{
    headless::TableConfig config;
    config.seats = 10;
    config.structure = static_cast<int>(state.range(0));
    config.raiseCap = config.structure == kLimit ? 4 : 999;
    config.human = headless::HumanScript::RandomLegal;
    headless::Table table(config, 12345);
    std::int64_t actions = 0;
    for (auto _ : state) {
        const headless::HandResult hand = table.playHand();
        // The log's length is summed over all hands, since hands differ in length and the speed
        // alone would not show it.
        actions += static_cast<std::int64_t>(hand.log.size());
        benchmark::DoNotOptimize(hand.chipsAfter);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The divisor is at least 1, so a run without iterations reports 0 instead of dividing by
    // zero.
    state.counters["actions/hand"] =
        benchmark::Counter(static_cast<double>(actions) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
}

BENCHMARK(wholeHandsTenSeats)->Arg(kLimit)->Arg(kPotLimit)->Arg(kNoLimit)->ArgName("structure");

}  // namespace
