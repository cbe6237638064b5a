#pragma once

// One click on the window's canvas at client pixels (x, y), whatever mouse
// button: the start screen, the options screen or the table takes it.
void dispatchClick(int x, int y);

// The end-of-hand button: the next hand, after a buy-in when the human has
// no chips left (or the end of a lost tournament).
void nextHandClick();

// The restore or save panel is open: canvas clicks are ignored meanwhile.
bool filePanelOpen();

// A click made while the game was busy still counts on the speed gauge and
// the sound icon of the table; every other such click is dropped.
bool keepsClickAfterWait(int x, int y);
