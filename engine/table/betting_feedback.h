#pragma once

#include "engine/table/table_view.h"

// What the betting rules tell the human besides drawing: sounds, the
// "Warning" box, and hiding the bet slider when the hand is settled. Each goes
// through one replaceable function so that tests can script it; with nothing
// installed each goes to the table view (engine/table/table_view.h).
namespace betting {

// Plays the sound of the event while sound is on, and stores the result in
// soundResult. Does nothing while sound is off.
void playSound(Sound s);

// The modal "Warning" box with OK and Cancel; the answer is not used.
void warn(const char* text);

// Hides the bet slider (and lets the raise panel reopen the action again).
void hideBetSlider();

// Installed by a test to script or record them; without them the sounds,
// the box and the slider go to the table view.
struct Hooks {
    int (*playSound)(Sound s) = nullptr;
    int (*messageBox)(const char* text, const char* caption) = nullptr;
    void (*hideBetSlider)() = nullptr;
};
Hooks& hooks();

}  // namespace betting
