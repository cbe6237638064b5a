// Opening the tournament lobby of the 108-entrant tournament: every text
// refreshed, the ranking sorted, the panel fitted to the window and shown,
// and the window's pending paint done; in the base and in a large window.
// Run it in the run folder, where the pictures are.
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include <chrono>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "presentation/start_up.h"
#include "sdimain.h"

namespace {

void OpenLobbyOf108(benchmark::State& state)
{
    platform::startApplication();
    platform::hooks().reset();
    platform::hooks().setLogging(false);
    platform::hooks().injectScreenSize(1600, 1200);
    platform::hooks().injectTicks(0, 100000);
    initStaticData();
    TForm1 form;
    form.show();
    platform::processEvents();
    seedRandomWith(5);
    platform::simulate::clickAt(form, 600, 80);  // play
    platform::processEvents();
    soundOn = 0;
    form.L108_12.click();
    platform::processEvents();
    form.setWidth(static_cast<int>(state.range(0)));
    form.setHeight(static_cast<int>(state.range(1)));
    platform::processEvents();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        form.ShowTournamentLobby1Click();
        platform::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        form.Button4Click();
        platform::processEvents();
    }
}
BENCHMARK(OpenLobbyOf108)->Args({800, 592})->Args({1000, 750})->Args({1600, 1200})->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
