#pragma once

// Calendar second from which the tournament blind levels count.
extern int tournamentStartTime;

// Every global of the window unit (its state, the raise being prepared, the
// stand-in window size, the lobby's lookup tables, the blind clock) at zero
// or its default; each of them is reset by the file that defines it. It
// installs the window as the table's view and the tournament's hooks too.
void resetWindowUnit();

// Puts the window unit's globals at their stored start-of-process values
// (start screen shown, no table, nine seats, the default game pending),
// every other one of them at zero.
void initStaticData();
