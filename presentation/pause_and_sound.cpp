// The pause divided by the game speed, the speed commands with
// their gauge, the sound switch and every sound play.
#include "presentation/pause_and_sound.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/image_table.h"
#include "presentation/screen_output.h"
#include "presentation/sounds.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

namespace {

constexpr int kIdleSpeed = 10;  // the divisor while no game runs
constexpr int kFastestSpeed = 500;

}  // namespace

void Game::windowPause(std::uint32_t ticks, int marker)
{
    if (skipDelays == 1 && marker != kEndOfHandPause) return;
    const std::uint32_t speed = gameSpeed != 0 ? static_cast<std::uint32_t>(gameSpeed) : kIdleSpeed;
    waitMilliseconds(ticks * 500u / speed);
}

int playSoundFile(Sound s)
{
    const SoundEntry& e = soundEntry(s);
    return playWave(e.file, e.wait);
}

void speedUp()
{
    if (startScreenShown == 1) return;
    if (gameSpeed < kFastestSpeed) gameSpeed += gameSpeed >= 5 ? gameSpeed / 5 : 1;
    game.drawImage(picture::kGaugeBar, 0, 0, 0);
}

void speedDown()
{
    if (startScreenShown == 1) return;
    if (gameSpeed > 1) gameSpeed -= gameSpeed >= 10 ? gameSpeed / 5 : 1;
    // A lower speed gives a shorter bar: the frame covers the old one first.
    game.drawImage(picture::kGaugeFrame, 741, 377, 0);
    game.drawImage(picture::kGaugeBar, 0, 0, 0);
}

void drawSoundIcon()
{
    const int type = soundOn ? picture::kSoundOnIcon : picture::kSoundOffIcon;
    if (screenWidth() < 900) game.drawImage(type, 695, 361, 0);
    else game.drawImage(type, 755, 381, 0);
}

void switchSound()
{
    if (startScreenShown == 1) return;
    soundOn = 1 - soundOn;
    soundResult = soundOn;
    drawSoundIcon();
}
