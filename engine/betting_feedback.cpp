/*
 * Passes sounds, warnings and slider hiding to replaceable hooks; an empty hook is skipped.
 */
#include "engine/betting_feedback.h"

#include "engine/globals.h"

namespace betting {

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

void playSound(const char* file, int async)
{
    if (!soundOn) return;
    // Without a hook the result is 0; with sound off it stays unchanged.
    soundResult = hooks().playSound ? hooks().playSound(file, async) : 0;
}

void warn(const char* text)
{
    if (hooks().messageBox) hooks().messageBox(text, "Warning");
}

void hideBetSlider()
{
    if (hooks().hideBetSlider) hooks().hideBetSlider();
}

}  // namespace betting
