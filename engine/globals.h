#pragma once

#include <string>

// Width of a seat's column in the 800 x 592 base window.
inline constexpr int kBaseSeatSpacing = 185;

// Globals outside the engine object that several parts of the game share,
// held in one value so that a reset is a fresh value and no global can be
// left out of it. The names below refer into it.
struct EngineGlobals {
    int street = 0;            // 0 pre-flop, 1 flop, 2 turn, 3 river
    int gameKind = 0;          // 1 Texas Hold'em, 2 Omaha
    int handRanks[10] = {};    // tie-break numbers of the last rating, by slot
    int handTiebreak[10] = {};
    int gameSpeed = 0;         // divisor of the pause length
    int soundOn = 0;
    int soundResult = 0;
    int skipDelays = 0;        // pauses return at once
    int spriteFrame = 1;       // strip cell for drawing, also a mode word (below)
    int tableUpdateState = 0;
    int tableScreenIdle = 0;
    int potChips = 0;
    int playersAtTable = 0;
    char playerName[27] = {};
    int gameStarted = 0;
    int tournamentMode = 0;
    int centreImageShown = 0;
    int betPanelRepaintState = 0;
    int betControlsLocked = 0; // kBetControlsLocked or 0
    int layoutOffsetX = 0;
    int layoutOffsetY = 0;
    int seatSpacing = kBaseSeatSpacing;
    // Hand state the human's raise panel was opened from (1 or 4), put back
    // when he calls or folds out of raise mode.
    int savedHandState = 0;
    // Position of the tactic slider; the slider forwards every change here so
    // the opponents can be played without a window.
    int tacticPosition = 4;
    // The screen the window shows: 0 table, 1..4 help pages, 5 options screen.
    int screenMode = 0;
    // While 1, choosing an amount on the bet slider does not reopen the action.
    int suppressReopen = 0;
    // The lobby's title while no window holds it.
    std::string keptLobbyTitle;
};
extern EngineGlobals engineGlobals;

inline constexpr int& street = engineGlobals.street;
inline constexpr int& gameKind = engineGlobals.gameKind;
inline constexpr auto& handRanks = engineGlobals.handRanks;
inline constexpr auto& handTiebreak = engineGlobals.handTiebreak;
inline constexpr int& gameSpeed = engineGlobals.gameSpeed;
inline constexpr int& soundOn = engineGlobals.soundOn;
inline constexpr int& soundResult = engineGlobals.soundResult;
inline constexpr int& skipDelays = engineGlobals.skipDelays;
inline constexpr int& spriteFrame = engineGlobals.spriteFrame;
// spriteFrame as a mode word: maxRaise measures the richest opponent (the
// raise panel asks);
inline constexpr int kRichestOpponentMode = 7;
// setting the bet slider's position runs none of its change handling;
inline constexpr int kQuietSliderMode = 9;
// eraseRect clears the bet panel even while the human may bet.
inline constexpr int kForcedEraseMode = 21;
inline constexpr int& tableUpdateState = engineGlobals.tableUpdateState;
inline constexpr int& tableScreenIdle = engineGlobals.tableScreenIdle;
inline constexpr int& potChips = engineGlobals.potChips;
inline constexpr int& playersAtTable = engineGlobals.playersAtTable;
inline constexpr auto& playerName = engineGlobals.playerName;
inline constexpr int& gameStarted = engineGlobals.gameStarted;
inline constexpr int& tournamentMode = engineGlobals.tournamentMode;
inline constexpr int& centreImageShown = engineGlobals.centreImageShown;
// centreImageShown when no picture stands in the table's centre.
inline constexpr int kNoCentrePicture = 999;
inline constexpr int& betPanelRepaintState = engineGlobals.betPanelRepaintState;
inline constexpr int& betControlsLocked = engineGlobals.betControlsLocked;
inline constexpr int kBetControlsLocked = 117;
inline constexpr int& layoutOffsetX = engineGlobals.layoutOffsetX;
inline constexpr int& layoutOffsetY = engineGlobals.layoutOffsetY;
inline constexpr int& seatSpacing = engineGlobals.seatSpacing;
inline constexpr int& savedHandState = engineGlobals.savedHandState;
inline constexpr int& tacticPosition = engineGlobals.tacticPosition;

// Puts the engine object, every global above and the random generator back
// to their values at the start of the program, so that nothing carries over
// from one table to the next in one process.
void resetEngineGlobals();

// The seedable pseudo-random generator behind every chance decision.
void seedRandom();                  // from the time of day in seconds
void seedRandomWith(unsigned seed); // for tests and reproducible games
// 0 for n = 0; 0..|n|-1 otherwise (negative bounds are passed by the opponents).
int random(int n);
