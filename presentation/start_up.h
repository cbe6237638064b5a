#pragma once

// Calendar second from which the tournament blind levels count.
extern int tournamentStartTime;

// Puts the window unit's globals at their stored start-of-process values
// (start screen shown, no table, nine seats, the default game pending),
// every other one of them at zero.
void initStaticData();
