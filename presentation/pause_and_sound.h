#pragma once

#include "engine/table/table_view.h"

// The game's pace: speed up, speed down and the sound switch, as the menu
// commands, the speed gauge and the sound icon run them. Each does nothing
// while the start screen is shown.

void speedUp();
void speedDown();
void switchSound();

// Plays the wave file of the event; 1 when it plays.
int playSoundFile(Sound s);

// Draws the sound icon for the current switch at its place on the table.
void drawSoundIcon();
