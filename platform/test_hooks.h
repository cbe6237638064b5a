#pragma once
// Test hooks, compiled into every build: a log of what was drawn, written,
// played and paused; scripted message-box answers; an injected screen size,
// tick counter and calendar clock; and simulated clicks.
//
//   auto& h = platform::hooks();
//   h.reset();                                   // fresh log, real clocks
//   h.injectTicks(0, 100);                       // each read moves 100 ms on
//   h.scriptAnswer(platform::Answer::Cancel);
//   game.drawImage(52, 10, 431, 0);
//   EXPECT_EQ(h.log().back().name, "card_shr.bmp");
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/geometry.h"
#include "platform/sound.h"
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class LogKind { Draw, Copy, Text, Line, Fill, Sound, Pause, MessageBox, ShellOpen };

struct LogEntry {
    LogEntry(LogKind k, std::string n = {}, int px = 0, int py = 0, Rect src = {}, int v = 0)
        : kind(k), name(std::move(n)), x(px), y(py), source(src), value(v) {}
    LogKind kind;
    std::string name;    // picture or sound file, text written, message text, link
    int x = 0, y = 0;    // window position (Draw, Copy: destination top-left; Line: end)
    Rect source;         // Draw: whole picture; Copy: source rectangle; Line: from-to; Fill: rect
    int value = 0;       // Pause: milliseconds; Sound: mode; MessageBox: answer; Text: pixel height
    std::string extra;   // Text: font name; MessageBox: caption; Sound: "played" or "failed"
    Rect dest;           // Copy: destination rectangle
};

class TestHooks {
public:
    // Log of every primitive since the last clear.
    const std::vector<LogEntry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // On in headless runs (tests); a real display turns it off at start-up.
    // The log keeps at most the newest kLogLimit entries.
    static constexpr std::size_t kLogLimit = 200000;
    void record(LogEntry e)
    {
        if (!logging_)
            return;
        if (log_.size() >= kLogLimit)
            log_.erase(log_.begin(), log_.begin() + kLogLimit / 2);
        log_.push_back(std::move(e));
    }
    void setLogging(bool on) { logging_ = on; }
    bool logging() const { return logging_; }
    std::vector<LogEntry> entries(LogKind kind) const;

    // Message boxes: scripted answers are taken in order; with none left the
    // box is answered with its first button when no real display is there.
    void scriptAnswer(Answer a) { answers_.push_back(a); }
    std::optional<Answer> takeAnswer();
    std::size_t answersLeft() const { return answers_.size(); }

    // Screen size seen by the game.
    void injectScreenSize(int width, int height) { screenWidth_ = width; screenHeight_ = height; }
    std::optional<int> screenWidth() const { return screenWidth_; }
    std::optional<int> screenHeight() const { return screenHeight_; }

    // Tick counter: starts at `start` and moves on by `step` after each read
    // (0: stands still until setTicks). Calendar clock likewise, in seconds.
    void injectTicks(std::uint32_t start, std::uint32_t step = 0) { ticks_ = start; tickStep_ = step; }
    void setTicks(std::uint32_t now) { ticks_ = now; }
    std::optional<std::uint32_t> nextTick();
    bool ticksInjected() const { return ticks_.has_value(); }
    void injectCalendar(std::time_t seconds) { calendar_ = seconds; }
    std::optional<std::time_t> calendar() const { return calendar_; }

    // Runs at the start of every pause, inside the handler that pauses: a
    // test makes its "player" click while the game is busy.
    void setDuringPause(std::function<void()> f) { duringPause_ = std::move(f); }
    void runDuringPause()
    {
        if (!duringPause_)
            return;
        const std::function<void()> f = duringPause_;   // it may replace itself
        f();
    }

    // How often the canvas was copied to the screen of a shown window.
    int screenPushes() const { return pushes_; }
    void countPush() { ++pushes_; }

    // Shell open is logged and, while suppressed or headless, not passed to the desktop.
    void setSuppressShell(bool s) { suppressShell_ = s; }
    // The result of the next shell open, instead of asking the desktop.
    void scriptShellResult(bool opened) { shellResult_ = opened; }
    std::optional<bool> takeShellResult() { auto r = shellResult_; shellResult_.reset(); return r; }
    bool suppressShell() const { return suppressShell_; }

    // Back to the real clocks and screen, empty log and script, no kept pictures.
    void reset();

private:
    std::vector<LogEntry> log_;
    bool logging_ = true;
    std::deque<Answer> answers_;
    std::optional<int> screenWidth_, screenHeight_;
    std::optional<std::uint32_t> ticks_;
    std::uint32_t tickStep_ = 0;
    std::optional<std::time_t> calendar_;
    bool suppressShell_ = false;
    int pushes_ = 0;
    std::function<void()> duringPause_;
    std::optional<bool> shellResult_;
};

TestHooks& hooks();

// Simulated input, delivered through Qt as real events are (so the routing
// of clicks to controls or to the form is the real one).
namespace simulate {
// A mouse press and release at client position (x, y) of the form.
void clickAt(Form& form, int x, int y, MouseButton button = MouseButton::Left);
// The same, queued: handled by the next processEvents (after any running handler).
void postClickAt(Form& form, int x, int y, MouseButton button = MouseButton::Left);
// A key press of a shortcut text ("F10", "Ctrl+T") sent to the form.
void pressKey(Form& form, const std::string& key);
// The same, queued.
void postKey(Form& form, const std::string& key);
// Characters typed on the keyboard, going wherever the keyboard focus is.
void typeText(Form& form, const std::string& text);
// Picture of the form's client area as the screen would show it (canvas and controls).
bool grabForm(Form& form, const std::string& pngPath);
// The user drags the window's edge until the client area has this size.
void resizeByUser(Form& form, int clientWidth, int clientHeight);
// One pixel of that picture, client coordinates.
Colour screenPixel(Form& form, int x, int y);
// The client area's pixels as the window last received them (0xRRGGBB, row
// by row), read back from the screen without painting anything.
std::vector<std::uint32_t> pixelsOnScreen(Form& form);
// The boxes of the controls shown over the canvas, client pixels.
std::vector<Rect> shownControlBoxes(Form& form);

// A text a shown control shows: a caption of a label, button or radio
// button, an edit box's text, or a list box line within its view.
struct ShownText {
    std::string text;  // without its leading and trailing blanks
    Rect ink;          // the box of its letters, client pixels
    Rect advance;      // the same across the advance its letters take
    Rect control;      // the control's box (a list's: its view, without the scroll bar)
    Rect holder;       // the visible part of the panels that hold the control (or the client area)
};
std::vector<ShownText> shownTexts(Form& form);
// The box of the letters of a text the canvas wrote (a Text entry of the log).
Rect inkOf(const LogEntry& text);
// The box of the pixels a picture of the log painted: a whole picture's
// without its transparent margins (read from its file), a copy's
// destination.
Rect paintedBoxOf(const LogEntry& picture);
} // namespace simulate

} // namespace platform
