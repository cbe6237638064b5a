#pragma once

// Pen lines on the table canvas, usable with or without the main window
// (TForm1::line_ and TForm1::setcolor are these).

// A line from (x1, y1) to (x2, y2), its end pixel left out; on the options
// screen the points move by the layout offsets, elsewhere callers add them.
void penLine(int x1, int y1, int x2, int y2);
// The pen colour from the pen colour table; other indexes keep the pen.
void penColour(int index);
