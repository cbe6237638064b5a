// The game played through its window by clicks, headless: how long a click
// on an action takes to be answered (the computer seats' passes drawn and the
// human's buttons shown again) with sound off at the top speed, the game's own
// pauses left out; and the resident memory over 200 hands.
// Run it in the run folder, where the pictures are.
#include <benchmark/benchmark.h>

#include "run_folder.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "presentation/start_up.h"
#include "presentation/window_state.h"
#include "sdimain.h"

namespace {

// Window pixels of the large 1000 x 750 layout.
constexpr int kPlayX = 600, kPlayY = 80;
constexpr int kCallX = 300, kCallY = 405;
constexpr int kNextHandX = 400, kNextHandY = 350;

bool humanMustAct() { return game.handState != 5 && game.toAct[9] && !game.outOfBetting[9]; }

void click(TForm1& form, int x, int y)
{
    platform::simulate::clickAt(form, x, y);
    platform::processEvents();
}

// A table of nine on a 1024 x 768 screen, first hand dealt; pauses end at
// once, sound off, the top speed.
void startGame(TForm1& form)
{
    form.show();
    platform::processEvents();
    seedRandomWith(11);
    click(form, kPlayX, kPlayY);
    gameSpeed = 598;
    soundOn = 0;
}

void prepareProcess()
{
    platform::startApplication();
    platform::hooks().reset();
    platform::hooks().setLogging(false);
    platform::hooks().injectScreenSize(1024, 768);
    platform::hooks().injectTicks(0, 100000);
    initStaticData();
}

// Kilobytes of a /proc/self/status line ("VmRSS", "VmHWM").
double statusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1));
    return 0;
}

void ClickOnAnAction(benchmark::State& state)
{
    prepareProcess();
    TForm1 form;
    startGame(form);
    double slowest = 0;
    for (auto _ : state) {
        for (int guard = 0; guard < 20 && !humanMustAct(); ++guard) click(form, kNextHandX, kNextHandY);
        const auto start = std::chrono::steady_clock::now();
        click(form, kCallX, kCallY);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        slowest = std::max(slowest, took.count() * 1000);
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(ClickOnAnAction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// The same with sound on (the start screen's "On"): the seats' actions play
// their waves (the dummy driver; the synchronous ones are waited for, so look
// at the CPU time).
void ClickOnAnActionWithSound(benchmark::State& state)
{
    prepareProcess();
    TForm1 form;
    startGame(form);
    soundOn = 1;
    for (auto _ : state) {
        for (int guard = 0; guard < 20 && !humanMustAct(); ++guard) click(form, kNextHandX, kNextHandY);
        click(form, kCallX, kCallY);
    }
}
BENCHMARK(ClickOnAnActionWithSound)->Unit(benchmark::kMillisecond)->Iterations(30);

void TwoHundredHands(benchmark::State& state)
{
    prepareProcess();
    TForm1 form;
    startGame(form);
    const double before = statusKilobytes("VmRSS");
    int hands = 0;
    for (auto _ : state) {
        for (hands = 0; hands < 200; ++hands) {
            for (int clicks = 0; clicks < 40 && game.handState != 5; ++clicks) click(form, kCallX, kCallY);
            click(form, kNextHandX, kNextHandY);
        }
    }
    state.counters["hands"] = hands;
    state.counters["rss_start_MB"] = before / 1024;
    state.counters["rss_end_MB"] = statusKilobytes("VmRSS") / 1024;
    state.counters["rss_peak_MB"] = statusKilobytes("VmHWM") / 1024;
}
BENCHMARK(TwoHundredHands)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
