// The options screen in the 1000 x 750 window: its whole page as Setup and
// every repaint draw it, and one character click that toggles a character
// and redraws the characters and the number of opponents.
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "presentation/options_screen.h"
#include "presentation/table_layout.h"
#include "presentation/window_state.h"
#include "sdimain.h"
#include "support/table_builder.h"

namespace {

// A mid-hand table with the options screen shown.
void openOptions(TForm1& form)
{
    platform::hooks().reset();
    platform::hooks().injectTicks(0, 1000);
    platform::hooks().injectScreenSize(1280, 1024);
    form.setBounds(0, 0, 1000, 750);
    table::midHand(7);
    applyLayout({100, 70, 145, 185});
    screenMode = 5;
    platform::hooks().setLogging(false);
}

void OptionsPage(benchmark::State& state)
{
    platform::startApplication();
    TForm1 form;
    openOptions(form);
    for (auto _ : state) {
        game.optionsSection = kOptionsEverything;
        game.drawOptionsScreen();
        benchmark::ClobberMemory();
    }
    game.optionsSection = 0;
    platform::hooks().setLogging(true);
}
BENCHMARK(OptionsPage)->Unit(benchmark::kMillisecond);

void OptionsCharacterClick(benchmark::State& state)
{
    platform::startApplication();
    TForm1 form;
    openOptions(form);
    // Kirk's box: each click takes him off the table or seats him again.
    for (auto _ : state) {
        optionsScreenClick(100 + 368, 70 + 128);
        benchmark::ClobberMemory();
    }
    platform::hooks().setLogging(true);
}
BENCHMARK(OptionsCharacterClick)->Unit(benchmark::kMillisecond);

}  // namespace
