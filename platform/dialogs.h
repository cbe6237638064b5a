#pragma once
// Modal message boxes and the shell's "open" verb.
//
//   if (platform::messageBox("Restore?", "Offer", platform::Buttons::OkCancel)
//       == platform::Answer::Ok) { ... }
//   platform::shellOpen("mailto:support@example.org");
//
// The canvas is pushed to the screen before the box shows. Tests script the
// answers (test_hooks.h); with no script and no real display the box is not
// shown and its default answer (the first button) is returned.
#include <string>

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons = Buttons::Ok);

// Opens a link (a mailto: URI) with the desktop's handler; returns whether
// a handler took it. The result may be ignored.
bool shellOpen(const std::string& url);

} // namespace platform
