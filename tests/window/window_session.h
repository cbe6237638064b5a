#pragma once

#include <memory>
#include <string>

#include "platform/form.h"
#include "sdimain.h"

// The game's main window driven as a player drives it: shown, activated,
// clicked at window pixels and given keys, headless. Every pause ends at
// once, the screen is 1024 x 768 unless a test says otherwise, and every
// chance decision comes from the seed.
class WindowSession {
public:
    explicit WindowSession(unsigned seed, int screenWidth = 1024, int screenHeight = 768);
    ~WindowSession();

    TForm1& form() { return *form_; }

    // A click at window client pixels, handled with everything it leads to.
    void click(int x, int y, platform::MouseButton button = platform::MouseButton::Left);
    // A click on a table region given in base-layout pixels (x, row = y + 10),
    // placed where the current layout draws it.
    void clickTable(int x, int row, platform::MouseButton button = platform::MouseButton::Left);
    // The same click queued: the window takes it once it handles events
    // again (made while the game is busy, it arrives during a pause).
    void postClickTable(int x, int row);
    void key(const std::string& shortcut);
    void idle();  // lets the window handle what is waiting (a pending repaint)

    // From the start screen to the table with the first hand dealt.
    void play();
    // Plays hands out by calling or checking (under Pot Limit and No Limit)
    // until the human has to act; false when six hands did not get there.
    bool waitForHumansTurn();

private:
    std::unique_ptr<TForm1> form_;
    unsigned seed_;
};

// Base-layout table positions of the human's controls (x, row).
namespace buttons {
// Pot Limit and No Limit.
inline constexpr int kCallX = 200, kCallRow = 345;
inline constexpr int kFoldX = 200, kFoldRow = 365;
inline constexpr int kRaiseX = 300, kRaiseRow = 250;    // opens the panel (and adds a 50 chip)
inline constexpr int kOkX = 280, kOkRow = 345;          // the panel's OK, or a raise at once
inline constexpr int kPotX = 395, kPotRow = 205;        // the panel's pot button
inline constexpr int kResetX = 400, kResetRow = 372;
// Limit.
inline constexpr int kLimitCallX = 300, kLimitCallRow = 250;
inline constexpr int kLimitRaiseX = 350, kLimitRaiseRow = 250;
inline constexpr int kLimitFoldX = 300, kLimitFoldRow = 320;
// The end-of-hand button and the structure boxes.
inline constexpr int kNextHandX = 300, kNextHandRow = 290;
inline constexpr int kStructureX = 700;
inline constexpr int kLimitBoxRow = 210, kPotLimitBoxRow = 255, kNoLimitBoxRow = 300;
}  // namespace buttons
