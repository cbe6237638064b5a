// One full repaint of a mid-hand ten-seat table in the 1000 x 750 window,
// drawn into the canvas (the pictures are read as the game reads them).
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "presentation/repaint.h"
#include "presentation/table_layout.h"
#include "presentation/window_state.h"
#include "sdimain.h"
#include "support/table_builder.h"

namespace {

void TableRepaint(benchmark::State& state)
{
    platform::startApplication();
    platform::hooks().reset();
    platform::hooks().injectTicks(0, 1000);
    platform::hooks().injectScreenSize(1280, 1024);
    TForm1 form;
    form.setBounds(0, 0, 1000, 750);
    table::midHand(7);
    applyLayout({100, 70, 145, 185});
    layoutFormWidth = lastFormWidth = 1000;
    layoutFormHeight = lastFormHeight = 750;
    // One repaint drawn with the log on, to be sure the whole table is drawn.
    paintWindow();
    const std::size_t drawn = platform::hooks().entries(platform::LogKind::Draw).size() +
                              platform::hooks().entries(platform::LogKind::Copy).size();
    state.counters["pictures"] = static_cast<double>(drawn);
    if (drawn < 500) state.SkipWithError("the table was not drawn");
    platform::hooks().setLogging(false);
    for (auto _ : state) {
        paintWindow();
        benchmark::ClobberMemory();
    }
    platform::hooks().setLogging(true);
}
BENCHMARK(TableRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
