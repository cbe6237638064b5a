#include "engine/table/betting_feedback.h"

#include "engine/globals.h"
#include "presentation/table_screen.h"

namespace betting {

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

void playSound(const char* file, int async)
{
    if (!soundOn) return;
    soundResult = hooks().playSound ? hooks().playSound(file, async) : playWave(file, async == 0);
}

void warn(const char* text)
{
    if (hooks().messageBox) hooks().messageBox(text, "Warning");
    else okCancelBox(text, "Warning");
}

void hideBetSlider()
{
    if (hooks().hideBetSlider) {
        hooks().hideBetSlider();
        return;
    }
    if (!betSliderShown()) return;
    parkBetSlider();
    suppressReopen = 0;
}

}  // namespace betting
