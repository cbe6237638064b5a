#pragma once

// Globals outside the engine object that several parts of the game share.
// Each starts at zero (or the value given where it is defined).

extern int street;            // 0 pre-flop, 1 flop, 2 turn, 3 river
extern int gameKind;          // 1 Texas Hold'em, 2 Omaha
extern int handRanks[10];     // tie-break numbers of the last rating, by slot
extern int handTiebreak[10];
extern int gameSpeed;         // divisor of the pause length
extern int soundOn;
extern int soundResult;
extern int skipDelays;        // pauses return at once
extern int spriteFrame;       // strip cell for drawing, also a mode word:
// maxRaise measures the richest opponent (the raise panel asks);
inline constexpr int kRichestOpponentMode = 7;
// setting the bet slider's position runs none of its change handling;
inline constexpr int kQuietSliderMode = 9;
// eraseRect clears the bet panel even while the human may bet.
inline constexpr int kForcedEraseMode = 21;
extern int tableUpdateState;
extern int tableScreenIdle;
extern int potChips;
extern int playersAtTable;
extern char playerName[27];
extern int gameStarted;
extern int tournamentMode;
extern int centreImageShown;
extern int betPanelRepaintState;
extern int betControlsLocked;  // kBetControlsLocked or 0
inline constexpr int kBetControlsLocked = 117;
extern int layoutOffsetX;
extern int layoutOffsetY;
extern int seatSpacing;
// Hand state the human's raise panel was opened from (1 or 4), put back when
// he calls or folds out of raise mode.
extern int savedHandState;
// Position of the tactic slider; the slider forwards every change here so the
// opponents can be played without a window.
extern int tacticPosition;

// Puts the engine object, every global above and the random generator back
// to their values at the start of the program, so that nothing carries over
// from one table to the next in one process.
void resetEngineGlobals();

// The seedable pseudo-random generator behind every chance decision.
void seedRandom();                  // from the time of day in seconds
void seedRandomWith(unsigned seed); // for tests and reproducible games
// 0 for n = 0; 0..|n|-1 otherwise (negative bounds are passed by the opponents).
int random(int n);
