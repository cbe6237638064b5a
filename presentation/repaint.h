#pragma once

// The work of the main window's paint and resize handlers; they run without
// a window too (engine tests draw on the process-wide canvas).

// Repaints the table (or, while no table is shown, the start screen) and
// adds the pot as a column of chips.
void paintWindow();

// Records a new window size, parks the bet slider, re-places the controls
// and repaints with the new layout.
void resizeWindow();
