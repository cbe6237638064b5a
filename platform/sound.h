#pragma once
// Wave files played by bare name in the current folder through SDL2_mixer,
// which mixes on its own thread.
//
//   int played = platform::playSound("ping.wav", platform::SoundMode::Synchronous);
//
// Synchronous: the canvas is pushed to the screen, then the call returns when
// the sound has ended; no window event is handled meanwhile. Asynchronous:
// returns at once. A new sound stops the one playing. The result is 1 when
// the sound plays, 0 when the file is missing or unreadable or there is no
// sound device (then nothing blocks).
#include <string>

namespace platform {

enum class SoundMode { Synchronous = 0, Asynchronous = 1 };

int playSound(const std::string& bareName, SoundMode mode);
void stopSound();
bool soundPlaying();
bool soundDeviceOpen();   // opens the device on first use
bool soundDeviceOpenedAlready();   // tried before (tests)

} // namespace platform
