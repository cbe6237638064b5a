/*
 * Sets up a table by writing straight into the engine object and the globals, and reads back what
 * was drawn from the platform's log. A test calls reset() first, seats players, may switch to the
 * large layout, draws, and then asks for pictures, texts, pauses or sounds. These readers filter
 * one shared log by kind and leave it in place, so clearLog() is what separates one drawing step
 * from the next.
 */
#include "table_scene.h"

#include <cstring>

#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "support/fresh_game.h"

namespace scene {

void reset()
{
    // Has to come first: it resets the engine's globals and would wipe values set before it.
    freshGame();
    street = 0;
    gameKind = 1;
    gameSpeed = 24;
    soundOn = 0;
    soundResult = 0;
    skipDelays = 0;
    spriteFrame = 1;
    tableUpdateState = 0;
    tableScreenIdle = 0;
    potChips = 0;
    tournamentMode = 0;
    centreImageShown = 999;
    betPanelRepaintState = 77;
    betControlsLocked = 0;
    layoutOffsetX = 0;
    layoutOffsetY = 0;
    layoutOffsetLow = 0;
    seatSpacing = 185;
    lastFormWidth = lastFormHeight = 0;
    layoutFormWidth = layoutFormHeight = 0;
    screenMode = 0;
    startScreenShown = 0;
    knp15UpperShown = 0;
    lastChipPot = 0;
    suppressReopen = 0;
    std::strcpy(playerName, "Guest");
    std::strcpy(playerNameLong, "Guest");

    setHeadlessWindowSize(800, 592);
    platform::hooks().injectScreenSize(1280, 1024);
    // Drops whatever the setup logged, so the readers start from the test's own drawing.
    platform::hooks().clearLog();

    game.structure = 3;
    game.bigBlind = 40;
    game.raiseCap = 999;
    game.countBetsMode = 1;
    game.handState = 0;
    game.firstSeat = 0;
    for (int s = 0; s < 10; ++s) {
        game.seatEmpty[s] = 1;
        // Empty seats are out of the betting too; player() lifts both marks together.
        game.outOfBetting[s] = 1;
        game.action[s] = -1;
        game.transferMark[s] = 0;
        std::strcpy(game.seatAmountText[s], "_");
    }
    for (Card& c : game.board) c = noCard();
    for (Card& c : game.humanHoleCards) c = noCard();
}

void player(int seat, int stack, int bet, int actionCode)
{
    game.seatEmpty[seat] = 0;
    game.outOfBetting[seat] = 0;
    game.stack[seat] = stack;
    game.bet[seat] = bet;
    game.action[seat] = actionCode;
    // Counted afresh from the empty marks, so seating the same seat twice does not count it twice:
    // seats 0, 4 and 9 give 3.
    int players = 0;
    for (int s = 0; s < 10; ++s) players += game.seatEmpty[s] ? 0 : 1;
    game.playersInHand = players;
    game.tableSize = players;
}

void fullTable(int stack)
{
    // Bets and actions set earlier are overwritten with the defaults, 0 and -1.
    for (int s = 0; s < 10; ++s) player(s, stack);
}

// Belongs after reset(), which puts the offsets and the window size back to the base layout.
void largeLayout()
{
    layoutOffsetX = 100;
    layoutOffsetY = 70;
    layoutOffsetLow = 145;
    seatSpacing = 185;
    setHeadlessWindowSize(1000, 750);
}

// The stack still includes the chips bet: 1000 with 40 put in leaves 960.
int behind(int seat) { return game.stack[seat] - game.bet[seat]; }

}  // namespace scene

namespace scene {

std::vector<Drawn> pictures()
{
    std::vector<Drawn> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Draw || e.kind == platform::LogKind::Copy)
            out.push_back({e.name, e.x, e.y, e.source, e.dest});
    return out;
}

std::vector<Drawn> pictures(const std::string& file)
{
    std::vector<Drawn> out;
    for (const Drawn& d : pictures())
        if (d.file == file) out.push_back(d);
    return out;
}

std::vector<std::string> texts()
{
    std::vector<std::string> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Text) out.push_back(e.name);
    return out;
}

std::vector<int> pauses()
{
    std::vector<int> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Pause) out.push_back(e.value);
    return out;
}

std::vector<std::string> sounds()
{
    std::vector<std::string> out;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Sound) out.push_back(e.name);
    return out;
}

void clearLog() { platform::hooks().clearLog(); }

}  // namespace scene
