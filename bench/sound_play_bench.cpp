// Playing a sound, as every action of every seat does with sound on: the
// game's own wave files, each played in turn without waiting (the dummy
// audio driver). Run it in the run folder, where the waves are.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/test_hooks.h"

namespace {

const std::vector<std::string> kWaves = {"bmbm2.wav", "bum.wav", "drop.wav", "open.wav", "pas.wav",
                                         "ping.wav",  "rise.wav", "st2.wav", "zvcart1.wav"};

void PlayEveryGameWaveInTurn(benchmark::State& state)
{
    platform::hooks().setLogging(false);
    if (!platform::soundDeviceOpen()) {
        state.SkipWithError("no sound device (set SDL_AUDIODRIVER=dummy)");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const int played = platform::playSound(kWaves[next], platform::SoundMode::Asynchronous);
        if (played != 1) {
            state.SkipWithError(("cannot play " + kWaves[next] + ": run in the run folder").c_str());
            return;
        }
        next = (next + 1) % kWaves.size();
    }
    platform::stopSound();
}
BENCHMARK(PlayEveryGameWaveInTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
