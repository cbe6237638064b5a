#pragma once

// What the betting rules tell the human besides drawing: sounds, the
// "Warning" box, and hiding the bet slider when the hand is settled. Each goes
// through one replaceable function so that the window layer can supply it and
// tests can script it; with nothing installed each goes straight to the
// window (presentation/table_screen.h).
namespace betting {

// Plays a wave file by name (async 1: return at once) while sound is on, and
// stores the result in soundResult. Does nothing while sound is off.
void playSound(const char* file, int async);

// The modal "Warning" box with OK and Cancel; the answer is not used.
void warn(const char* text);

// Hides the bet slider (and lets the raise panel reopen the action again).
void hideBetSlider();

// Installed by the window at start-up (the message box) or by a test to
// script or record them; without them the sounds go to the speakers, the box
// to the window's message box and the slider to the window.
struct Hooks {
    int (*playSound)(const char* file, int async) = nullptr;
    int (*messageBox)(const char* text, const char* caption) = nullptr;
    void (*hideBetSlider)() = nullptr;
};
Hooks& hooks();

}  // namespace betting
