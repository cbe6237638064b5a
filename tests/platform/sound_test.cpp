// Sounds through the dummy audio driver: synchronous ones block for about
// their length, asynchronous ones and failures return at once.
#include "scratch_folder.h"

#include "platform/sound.h"

#include <chrono>
#include <cstdlib>

using namespace platform;

namespace {

using SoundTest = ScratchFolder;

double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

} // namespace

TEST_F(SoundTest, SynchronousSoundBlocksForItsLengthAsynchronousReturnsAtOnce)
{
    writeWav("drop.wav", 300);
    auto t = std::chrono::steady_clock::now();
    EXPECT_EQ(playSound("drop.wav", SoundMode::Asynchronous), 1);
    EXPECT_LT(msSince(t), 150.0);
    t = std::chrono::steady_clock::now();
    EXPECT_EQ(playSound("DROP.WAV", SoundMode::Synchronous), 1);   // also stops the first one
    const double took = msSince(t);
    EXPECT_GT(took, 250.0);
    EXPECT_LT(took, 1500.0);
    const auto sounds = hooks().entries(LogKind::Sound);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, "drop.wav");
    EXPECT_EQ(sounds[0].value, int(SoundMode::Asynchronous));
    EXPECT_EQ(sounds[1].value, int(SoundMode::Synchronous));
    EXPECT_EQ(sounds[1].extra, "played");
}

TEST_F(SoundTest, NewSoundStopsTheOnePlaying)
{
    writeWav("st2.wav", 3000);
    writeWav("ping.wav", 100);
    ASSERT_EQ(playSound("st2.wav", SoundMode::Asynchronous), 1);
    EXPECT_TRUE(soundPlaying());
    const auto t = std::chrono::steady_clock::now();
    ASSERT_EQ(playSound("ping.wav", SoundMode::Synchronous), 1);
    EXPECT_LT(msSince(t), 1500.0);   // waited for the short one only
    EXPECT_FALSE(soundPlaying());    // and the long one is gone
    ASSERT_EQ(playSound("st2.wav", SoundMode::Asynchronous), 1);
    stopSound();
    EXPECT_FALSE(soundPlaying());
}

TEST_F(SoundTest, MissingOrUnreadableFileGivesZeroWithoutBlocking)
{
    writeText("bum.wav", "not a wave");
    soundDeviceOpen();   // opening the device once is not part of the wait
    for (const char* name : {"pas.wav", "bum.wav"}) {
        const auto t = std::chrono::steady_clock::now();
        EXPECT_EQ(playSound(name, SoundMode::Synchronous), 0) << name;
        EXPECT_LT(msSince(t), 100.0);
    }
    EXPECT_EQ(hooks().entries(LogKind::Sound).back().extra, "failed");
}

TEST_F(SoundTest, NoSoundDeviceGivesZeroWithoutBlocking)
{
    // Each test runs in its own process under ctest; the device is opened at first use.
    if (soundDeviceOpenedAlready())
        GTEST_SKIP() << "the device was opened earlier in this process";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    writeWav("ping.wav", 300);
    const auto t = std::chrono::steady_clock::now();
    EXPECT_EQ(playSound("ping.wav", SoundMode::Synchronous), 0);
    EXPECT_LT(msSince(t), 100.0);
    EXPECT_FALSE(soundDeviceOpen());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Waves are kept once read: a file written again, or replaced by one that
// is not a wave, or taken away, is what plays (or fails) the next time.
TEST_F(SoundTest, AWaveFileChangedOnDiskIsWhatPlaysNext)
{
    writeWav("ping.wav", 100);
    ASSERT_EQ(playSound("ping.wav", SoundMode::Synchronous), 1);
    ASSERT_EQ(playSound("ping.wav", SoundMode::Synchronous), 1);   // the kept wave
    writeWav("ping.wav", 700);
    auto t = std::chrono::steady_clock::now();
    EXPECT_EQ(playSound("ping.wav", SoundMode::Synchronous), 1);
    EXPECT_GT(msSince(t), 600.0);   // the new, longer sound
    EXPECT_FALSE(soundPlaying());   // played out when the call returns
    writeWav("ping.wav", 100);
    t = std::chrono::steady_clock::now();
    EXPECT_EQ(playSound("ping.wav", SoundMode::Synchronous), 1);
    EXPECT_LT(msSince(t), 550.0);   // and the short one again
    writeText("ping.wav", "not a wave any more");
    EXPECT_EQ(playSound("ping.wav", SoundMode::Synchronous), 0);
    writeWav("ping.wav", 100);
    std::remove("ping.wav");
    EXPECT_EQ(playSound("ping.wav", SoundMode::Synchronous), 0);
}

// The same name in another folder is another file.
TEST_F(SoundTest, TheSameNameInAnotherFolderIsAnotherWave)
{
    writeWav("drop.wav", 100);
    ASSERT_EQ(playSound("drop.wav", SoundMode::Synchronous), 1);
    const std::string first = std::filesystem::current_path();
    const std::string other = first + "/other";
    std::filesystem::create_directory(other);
    std::filesystem::current_path(other);
    writeWav("drop.wav", 700);
    const auto t = std::chrono::steady_clock::now();
    EXPECT_EQ(playSound("drop.wav", SoundMode::Synchronous), 1);
    EXPECT_GT(msSince(t), 600.0);
    std::filesystem::current_path(first);
}
