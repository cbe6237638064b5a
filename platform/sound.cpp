// Wave files through SDL2_mixer; SDL mixes on its own audio thread, so a
// synchronous sound is waited for without handling any window event.
#include "platform/sound.h"
#include "platform/files.h"
#include "platform/detail/qt_bridge.h"
#include "platform/test_hooks.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <cstdint>
#include <map>
#include <utility>

namespace platform {
namespace {

enum class Device { Untried, Open, Absent };
Device device = Device::Untried;

// Reading a wave and converting it to the device's format takes up to a
// millisecond or two, at every action of every seat: each file is read once
// and kept in the device's format while it stays as it was. A file written
// again (another size or time) or another file of the same name is read anew.
struct KeptWave {
    off_t size = 0;
    timespec modified{};
    Mix_Chunk* chunk = nullptr;
};
std::map<std::pair<dev_t, ino_t>, KeptWave> waves;   // by the file's device and inode

void forgetWaves()
{
    for (auto& [file, kept] : waves)
        Mix_FreeChunk(kept.chunk);
    waves.clear();
}

// The file's wave in the device's format, or null when it is unreadable.
Mix_Chunk* waveOf(const std::string& path)
{
    struct stat st{};
    if (stat(path.c_str(), &st) != 0)
        return nullptr;
    KeptWave& kept = waves[{st.st_dev, st.st_ino}];
    if (kept.chunk && kept.size == st.st_size && kept.modified.tv_sec == st.st_mtim.tv_sec &&
        kept.modified.tv_nsec == st.st_mtim.tv_nsec)
        return kept.chunk;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return nullptr;
    if (kept.chunk) {
        // The file was written again: its old wave may not be playing.
        if (Mix_GetChunk(0) == kept.chunk)
            Mix_HaltChannel(0);
        Mix_FreeChunk(kept.chunk);
    }
    kept = {st.st_size, st.st_mtim, chunk};
    return chunk;
}

// Sleeps through most of the sound at once, then looks every millisecond
// until the mixer has played it out: a wakeup per millisecond of every
// sound would cost more than the rest of the game's waiting. The mixer
// works a buffer (23 ms) ahead, so the looking starts well before the end.
void waitForTheEnd(const Mix_Chunk& chunk)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        const Uint32 bytesPerSecond = Uint32(frequency) * Uint32(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
        const Uint32 lengthMs = bytesPerSecond ? Uint32(std::uint64_t(chunk.alen) * 1000 / bytesPerSecond) : 0;
        constexpr Uint32 kLookBeforeTheEndMs = 60;
        if (lengthMs > kLookBeforeTheEndMs && Mix_Playing(0))
            SDL_Delay(lengthMs - kLookBeforeTheEndMs);
    }
    while (Mix_Playing(0))
        SDL_Delay(1);
}

void closeDevice()
{
    if (device == Device::Open) {
        Mix_HaltChannel(-1);
        forgetWaves();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = Device::Untried;
}

int logged(const std::string& name, SoundMode mode, int result)
{
    LogEntry e{LogKind::Sound, name};
    e.value = int(mode);
    e.extra = result ? "played" : "failed";
    hooks().record(std::move(e));
    return result;
}

} // namespace

bool soundDeviceOpen()
{
    if (device == Device::Untried) {
        device = Device::Absent;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                Mix_AllocateChannels(1);
                device = Device::Open;
                std::atexit(closeDevice);
            } else {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    return device == Device::Open;
}

bool soundDeviceOpenedAlready() { return device != Device::Untried; }

bool soundPlaying() { return device == Device::Open && Mix_Playing(0); }

void stopSound()
{
    if (device != Device::Open)
        return;
    Mix_HaltChannel(-1);
}

int playSound(const std::string& bareName, SoundMode mode)
{
    std::optional<std::string> found = findFile(bareName);
    if (!found || !soundDeviceOpen())
        return logged(bareName, mode, 0);
    Mix_Chunk* chunk = waveOf(*found);
    if (!chunk)
        return logged(bareName, mode, 0);
    if (mode == SoundMode::Synchronous) {
        detail::pushCanvas();
        detail::noteWaitInHandler();
    }
    stopSound();   // a new sound stops the one playing
    if (Mix_PlayChannel(0, chunk, 0) < 0) {
        stopSound();
        return logged(bareName, mode, 0);
    }
    logged(bareName, mode, 1);
    if (mode == SoundMode::Synchronous)
        waitForTheEnd(*chunk);
    return 1;
}

} // namespace platform
