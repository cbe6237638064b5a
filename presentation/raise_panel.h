#pragma once

// The raise being prepared on the bet panel, in chips beyond the amount to
// match; 0 when none. The panel's buttons and the bet slider set it, the OK
// button consumes it.
extern int pendingRaise;
// No raise being prepared, as at the start of the program.
void resetRaisePanel();

// Writes an amount on the bet panel's amount box (larger amounts smaller).
void writeAmountBoxValue(int value);
