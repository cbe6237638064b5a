#pragma once

#include "presentation/window_state.h"

// The raise being prepared on the bet panel, in chips beyond the amount to
// match; 0 when none. The panel's buttons and the bet slider set it, the OK
// button consumes it.
inline constexpr int& pendingRaise = windowGlobals.pendingRaise;

// Writes an amount on the bet panel's amount box (larger amounts smaller).
void writeAmountBoxValue(int value);
