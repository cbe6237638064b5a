#pragma once
// The application object and the boundary of every event handler.
//
//   int main(int argc, char** argv) {
//       platform::startApplication(argc, argv);   // optional: made on demand
//       TForm1 form; form.show();
//       return platform::runEventLoop();           // until terminate()
//   }
//
// Every handler the layer calls (form and control events, menu items) runs
// through runHandler: a LibraryError (or any std::exception) escaping it ends
// that handler and its message is shown in a message box; nothing crosses
// into Qt. Afterwards the canvas is pushed to the screen and a pending
// OnPaint runs once the event loop is idle.
//
// A handler that kept the player waiting (a pause, a synchronous sound, or
// more than kBusyHandlerMs) is followed by the events that came meanwhile,
// with the mouse presses on the form's client area and controls dropped
// (Form::KeepsClickAfterWait may keep some): a click made while the game was
// busy never acts on what is drawn once it waits again. Keys, menu commands
// and the other events are handled in order.
#include <functional>

namespace platform {

// Creates the application object when none exists. Called with the
// program's arguments, or by the first Form, it uses the desktop's platform
// (xcb); made on demand for drawing without a window (argc 0), or with no
// display, it uses the offscreen platform; QT_QPA_PLATFORM overrides both.
void startApplication(int argc = 0, char** argv = nullptr);
bool applicationExists();

int runEventLoop();       // returns when terminate() is called
void terminate();         // ends the event loop (Application->Terminate)

// Runs one handler at the boundary described above. Nested calls (a handler
// that triggers another synchronously, e.g. a track bar's OnChange set from
// code) run directly and their errors end the outermost handler.
void runHandler(const std::function<void()>& handler);
bool insideHandler();
inline constexpr int kBusyHandlerMs = 100;

// Handles the window events that are waiting (tests, and the end of start-up).
void processEvents();

} // namespace platform
