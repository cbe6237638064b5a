// Wave files through SDL2_mixer; SDL mixes on its own audio thread, so a
// synchronous sound is waited for without handling any window event.
#include "platform/sound.h"
#include "platform/files.h"
#include "platform/detail/qt_bridge.h"
#include "platform/test_hooks.h"
#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

enum class Device { Untried, Open, Absent };
Device device = Device::Untried;
Mix_Chunk* current = nullptr;   // the chunk on channel 0, freed when replaced

void closeDevice()
{
    if (device == Device::Open) {
        Mix_HaltChannel(-1);
        if (current)
            Mix_FreeChunk(current);
        current = nullptr;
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
    if (current)
        Mix_FreeChunk(current);
    current = nullptr;
}

int playSound(const std::string& bareName, SoundMode mode)
{
    std::optional<std::string> found = findFile(bareName);
    if (!found || !soundDeviceOpen())
        return logged(bareName, mode, 0);
    Mix_Chunk* chunk = Mix_LoadWAV(found->c_str());
    if (!chunk)
        return logged(bareName, mode, 0);
    if (mode == SoundMode::Synchronous) {
        detail::pushCanvas();
        detail::noteWaitInHandler();
    }
    stopSound();   // a new sound stops the one playing
    current = chunk;
    if (Mix_PlayChannel(0, chunk, 0) < 0) {
        stopSound();
        return logged(bareName, mode, 0);
    }
    logged(bareName, mode, 1);
    if (mode == SoundMode::Synchronous)
        while (Mix_Playing(0))
            SDL_Delay(1);
    return 1;
}

} // namespace platform
