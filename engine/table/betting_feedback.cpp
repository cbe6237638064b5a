/*
 * Sends sounds, the warning box and the hiding of the slider to an installed hook, or else to the
 * table view; all three read the one static set that hooks() hands out for changing.
 */
#include "engine/table/betting_feedback.h"

#include "engine/globals.h"
#include "engine/table/table_view.h"

namespace betting {

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

void playSound(Sound s)
{
    if (!soundOn) return;
    if (hooks().playSound) soundResult = hooks().playSound(s);
    else ::playSound(s);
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
