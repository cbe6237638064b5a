/*
 * Runs the real form headless against injected screen, clock and calendar values. The constructor
 * puts the hooks and the global game and layout state in place before the form exists, and clicks
 * and keys then go to that form, with pending events handled after each unless the click is
 * posted. Table clicks are first mapped from base-layout to window pixels.
 */
#include "window_session.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "presentation/start_up.h"
#include "presentation/window_state.h"
#include "support/fresh_game.h"
#include "support/table_builder.h"

namespace {

int windowX(int x)
{
    // With layoutOffsetX 100, x 200 lands at 300 and x 395 at 595.
    if (layoutOffsetY == 0 || x <= 90) return x;
    return x <= 350 ? x + layoutOffsetX : x + 2 * layoutOffsetX;
}

int windowRow(int row)
{
    // With layoutOffsetY 40 and layoutOffsetLow 100 the middle band ends at row 415: row 345
    // becomes 385, row 420 becomes 520.
    if (layoutOffsetY == 0 || row <= 120) return row;
    return row <= 355 + layoutOffsetLow - layoutOffsetY ? row + layoutOffsetY : row + layoutOffsetLow;
}

}  // namespace

WindowSession::WindowSession(unsigned seed, int screenWidth, int screenHeight) : seed_(seed)
{
    platform::startApplication();
    platform::hooks().reset();
    platform::hooks().injectScreenSize(screenWidth, screenHeight);
    platform::hooks().injectTicks(0, 100000);  // every pause ends at its first look at the clock
    platform::hooks().injectCalendar(1000000);
    table::clearWindowHooks();
    freshGame();
    initStaticData();
    // These globals outlive a session, so values left by an earlier one would carry over into this
    // form.
    layoutOffsetX = layoutOffsetY = layoutOffsetLow = 0;
    lastFormWidth = lastFormHeight = layoutFormWidth = layoutFormHeight = 0;
    soundOn = soundResult = 0;
    skipDelays = 0;
    spriteFrame = 1;
    tournamentMode = 0;
    screenMode = 0;
    street = 0;
    gameKind = 0;
    form_ = std::make_unique<TForm1>();
    form_->show();
    idle();
}

WindowSession::~WindowSession()
{
    // The form goes first, while the injected hooks still stand.
    form_.reset();
    table::clearWindowHooks();
    platform::hooks().reset();
}

void WindowSession::idle() { platform::processEvents(); }

void WindowSession::click(int x, int y, platform::MouseButton button)
{
    platform::simulate::clickAt(*form_, x, y, button);
    idle();
}

void WindowSession::clickTable(int x, int row, platform::MouseButton button)
{
    click(windowX(x), windowRow(row) - 10, button);
}

void WindowSession::postClickTable(int x, int row)
{
    platform::simulate::postClickAt(*form_, windowX(x), windowRow(row) - 10);
}

void WindowSession::key(const std::string& shortcut)
{
    platform::simulate::pressKey(*form_, shortcut);
    idle();
}

bool WindowSession::waitForHumansTurn()
{
    const auto mustAct = [] { return game.handState != 5 && game.toAct[9] && !game.outOfBetting[9]; };
    for (int hand = 0; hand < 6 && !mustAct(); ++hand) {
        // A turn is looked for only between hands; a hand once begun is called through to state 5,
        // or for 60 clicks.
        for (int clicks = 0; clicks < 60 && game.handState != 5; ++clicks) clickTable(buttons::kCallX, buttons::kCallRow);
        clickTable(buttons::kNextHandX, buttons::kNextHandRow);
    }
    return mustAct();
}

void WindowSession::play()
{
    // Seeded just before the click, so random numbers drawn during start-up cannot shift the deal.
    seedRandomWith(seed_);
    click(600, 80);
}
