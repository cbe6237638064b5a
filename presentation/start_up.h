#pragma once

// Every global of the window unit and of the tournaments at its start value,
// by a fresh value of each of their two holders (window_state.h and
// tournament/tournament_globals.h). It installs the window as the table's
// view and the tournament's window, and the tournament's hooks too.
void resetWindowUnit();

// Puts the window unit's globals at their stored start-of-process values
// (start screen shown, no table, nine seats, the default game pending),
// every other one of them at zero.
void initStaticData();
