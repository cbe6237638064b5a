#pragma once

// The betting structures, as Game::structure holds them.
enum BettingStructure : int { kLimit = 1, kPotLimit = 2, kNoLimit = 3 };

// A seat's last action in the street (Game::action), also the last computer
// action that chooses its sound (Game::lastComputerAction). The codes are
// ordered: everything from kActionBet up put chips in above the level.
enum ActionCode : int {
    kActionNone = -1,
    kActionFold = 0,   // fold, or all-in
    kActionCheck = 1,
    kActionCall = 5,
    kActionBet = 10,   // bet, or the small blind
    kActionRaise = 20, // raise, or the big blind
};

// Game::lastComputerAction while the deal is being drawn.
inline constexpr int kDealBeingDrawn = -10;
