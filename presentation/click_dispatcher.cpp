// Every click on the window's canvas: routed by the screen shown, folded back
// into the base layout, then tested against the table's drawn controls.
#include "presentation/click_dispatcher.h"

#include <cstdint>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/hand_end.h"
#include "engine/table/seat_geometry.h"
#include "engine/table/seat_search.h"
#include "presentation/click_folding.h"
#include "presentation/options_screen.h"
#include "presentation/pause_and_sound.h"
#include "presentation/sounds.h"
#include "presentation/start_screen.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "sdimain.h"
#include "tournament/blind_levels.h"
#include "tournament/tournament_end.h"

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool panelStructure() { return game.structure == kPotLimit || game.structure == kNoLimit; }

bool waitingToAct(int state)
{
    return state == kPreflopOpen || state == kPreflopClicked || state == kStreetOpen || state == kStreetClicked;
}

bool raiseMode(int state) { return state == kRaisePanelPreflop || state == kRaisePanelLater; }

// The call (and fold) row under the raise panel, left of the OK button.
bool callRowClick(TableClick c) { return within(c.row, 341, 379) && c.x < 330 && panelStructure(); }

bool humanDoneWithStreet() { return !game.toAct[9] || game.outOfBetting[9]; }

void forceEraseBetPanel()
{
    spriteFrame = kForcedEraseMode;
    game.eraseRect(175, 372, 151, 442);
    spriteFrame = 1;
}

// The lower bar and the human's plate again while he still owes chips and
// the slider sits at the minimum; out of raise mode only once he has acted.
void redrawOwedBar(bool onlyOnceActed)
{
    if (game.betLevel(0) > game.bet[9] && betSliderPosition() <= game.bigBlind
        && (!onlyOnceActed || !game.toAct[9])) {
        game.drawImage(picture::kBetBar, 151, 326, 0);
        game.drawImage(picture::kLabelPlate, humanColumnX() + 1, 391, 0);
    }
}

void redrawBetPanel()
{
    betPanelRepaintState = 77;
    game.drawImage(picture::kBetPanel, 151, 176, 0);
}

// The human waits to act: fold, check, call, or a raise that opens the panel.
void actionClick(TableClick c)
{
    const bool limit = game.structure == kLimit;
    const bool inArea = limit ? within(c.x, 281, 387) && within(c.row, 231, 339)
                              : within(c.x, 151, 439) && within(c.row, 186, 379);
    if (!inArea) return;
    const bool callRow = callRowClick(c);
    const int entryState = game.handState;

    if (callRow) {
        betControlsLocked = kBetControlsLocked;
        forceEraseBetPanel();
    }
    if (game.handState == kPreflopClicked) game.endPreflop();
    game.humanActionClick(c.x, c.row);
    if (raiseMode(game.handState) && panelStructure()) game.raisePanelClick(game.handState, c.x, c.row + 10);

    if (street == 3) {
        if (entryState == kPreflopClicked) endRiverForHuman(game);
        else if ((entryState == kStreetOpen || entryState == kStreetClicked) && humanDoneWithStreet())
            endRiverForHuman(game);
    }
    redrawOwedBar(false);
    betControlsLocked = 0;
    if (callRow && game.handState != kHandOver && !game.outOfBetting[9]) redrawBetPanel();
}

// The raise panel is open: its buttons, or a call or fold that closes it.
void raiseModeClick(TableClick c)
{
    if (callRowClick(c)) forceEraseBetPanel();
    betControlsLocked = kBetControlsLocked;
    if (within(c.row, 341, 379) && c.x < 270 && panelStructure()) {
        game.raisePanelClick(game.handState, 400, 382);
        game.handState = savedHandState;
        game.humanActionClick(c.x, c.row);
    } else {
        game.raisePanelClick(game.handState, c.x, c.row + 10);
    }
    if (street == 3 && humanDoneWithStreet()) endRiverForHuman(game);
    redrawOwedBar(true);
    betControlsLocked = 0;
    if (game.handState < kHandOver) redrawBetPanel();
}

// A call out of raise mode closes the action of every seat that has already
// matched the bet, so the panel's amounts no longer reopen it.
void markCallRow()
{
    const int level = game.betLevel(0);
    bool marked = false;
    for (int s = 0; s < 9; ++s)
        if (game.bet[s] >= level && game.toAct[s]) {
            game.toAct[s] = 0;
            marked = true;
        }
    if (marked) suppressReopen = 1;
}

void playerCountClick(int row)
{
    const int n = screenWidth() < 900 ? (325 - row) / 35 + 2 : (400 - row) / 35 + 2;
    for (int s = 0; s < 9; ++s) game.opponentInUse[s] = game.seatEmpty[s] ? 0 : 1;
    game.reducePlayerCount(n);
    for (int s = 0; s < 9; ++s) game.opponentInUse[s] = game.seatEmpty[s] ? 0 : 1;
}

void structureBoxClick(int row)
{
    for (int m = 0; m < 3; ++m) {
        if (!within(row, 195 + 40 * m, 238 + 40 * m)) continue;
        game.structure = kLimit + m;
        if (game.structure == kLimit) {
            game.raiseCap = 4;
        } else if (game.bigBlind == 20) {
            game.bigBlind = 40;
            game.raiseCap = 999;
            game.initialStake = 4000;
        }
        game.newGame();
    }
}

TableClick tableClick(int X, int Y)
{
    return foldClick({X, Y + 10}, layoutOffsetX, layoutOffsetY, layoutOffsetLow, screenWidth());
}

enum class PaceControl { None, SpeedUp, SpeedDown, GaugeMiddle, SoundIcon };

// The speed gauge (its upper part speeds up, its lower part slows down) and
// the sound icon beside it.
PaceControl paceControlAt(TableClick c)
{
    const bool onGaugeColumn = layoutOffsetY == 0 ? within(c.x, 747, 778) : c.x == 750;
    if (onGaugeColumn && within(c.row, 380, 543)) {
        if (within(c.row, 511, 543)) return PaceControl::SpeedDown;
        if (within(c.row, 380, 409)) return PaceControl::SpeedUp;
        return PaceControl::GaugeMiddle;
    }
    const bool wide = screenWidth() > 899;
    if ((wide && c.x == 951) || (!wide && within(c.x, 694, 736) && within(c.row, 342, 389)))
        return PaceControl::SoundIcon;
    return PaceControl::None;
}

bool onTable() { return !filePanelOpen() && startScreenShown != 1 && screenMode == 0; }

}  // namespace

bool keepsClickAfterWait(int X, int Y)
{
    if (!onTable()) return false;
    const PaceControl p = paceControlAt(tableClick(X, Y));
    return p == PaceControl::SpeedUp || p == PaceControl::SpeedDown || p == PaceControl::SoundIcon;
}

void nextHandClick()
{
    game.optionsSection = 0;
    if (game.stack[9] < 1) {
        game.eraseRect(175, 372, 151, 442);
        if (soundOn) playSound(Sound::Warning);
        game.drawImage(picture::kOutOfChips, 230, 250, 0);
        for (std::uint32_t ticks : {20u, 20u, 30u, 30u}) game.pause(ticks, kEndOfHandPause);
        game.eraseRect(230, 341, 20, 350);
        if (tournamentMode) {
            endLostTournament();
            return;
        }
        // Out of chips at a single table: everybody buys in again.
        game.loopSeat = 0;
        game.lastActorSeat = 0;
        game.firstSeat = 7;
        game.playersInHand = game.tableSize;
        for (int s = 0; s < 10; ++s)
            if (game.opponentInUse[s]) game.seatEmpty[s] = 0;
        game.setupSeats();
        // The table seated again is as large as the players now at it.
        int seated = 0;
        for (int s = 0; s < 10; ++s)
            if (!game.seatEmpty[s]) ++seated;
        game.tableSize = seated;
    }
    game.resetHand();
    if (tournamentMode) applyTournamentBlindLevel();
    // At most one lap: a restored table with every seat marked empty still
    // gets a dealer (the human's seat).
    moveDealer(game);
    game.postBlinds();
    game.handState = kPreflopOpen;
    game.eraseRect(0, 568, 0, 796);
    game.dealHand();
}

void dispatchClick(int X, int Y)
{
    if (filePanelOpen()) return;
    if (startScreenShown == 1) {
        startScreenClick(X, Y);
        return;
    }
    if (screenMode == 5) {
        optionsScreenClick(X, Y + 10);
        return;
    }

    const TableClick c = tableClick(X, Y);
    switch (paceControlAt(c)) {
    case PaceControl::SpeedUp: speedUp(); return;
    case PaceControl::SpeedDown: speedDown(); return;
    case PaceControl::GaugeMiddle: return;
    // The sound icon: the menu's switch, which draws the icon for the screen.
    case PaceControl::SoundIcon: switchSound(); return;
    case PaceControl::None: break;
    }
    if (!tournamentMode && within(c.x, 738, 787) && within(c.row, 116, screenWidth() < 900 ? 324 : 394)) {
        playerCountClick(c.row);
        return;
    }
    if (game.handState == kHandOver && within(c.x, 201, 409) && within(c.row, 257, 329)) {
        nextHandClick();
        return;
    }
    if (waitingToAct(game.handState) && panelStructure() && within(c.x, 266, 329) && within(c.row, 335, 371)) {
        savedHandState = game.handState;
        game.handState = game.handState <= kPreflopClicked ? kRaisePanelPreflop : kRaisePanelLater;
    }
    if (!tournamentMode && within(c.x, 651, 749) && within(c.row, 181, 314)) structureBoxClick(c.row);
    if (raiseMode(game.handState) && panelStructure() && c.x < 270 && within(c.row, 341, 379)) markCallRow();

    if (raiseMode(game.handState)) raiseModeClick(c);
    else if (waitingToAct(game.handState)) actionClick(c);
}

void TForm1::FormMouseDown(platform::MouseButton, unsigned, int x, int y) { dispatchClick(x, y); }

bool filePanelOpen() { return Form1 && (Form1->Panel6.visible() || Form1->Panel7.visible()); }
