#pragma once

#include "presentation/table_screen.h"

#include <cstdint>

// What the table sends to the canvas and the speakers. Pictures are loaded
// by bare name at each call; a file that cannot be read raises the platform's
// library error and nothing is drawn for it.

// The whole picture with its top-left corner at (x, y), teal transparent.
void paintWholePicture(const char* file, int x, int y);
// Cell `cell` of a strip of cells `cellWidth` wide, opaque, at (x, y).
void paintStripCell(const char* file, int cell, int cellWidth, int x, int y);
// The background texture over (left, top)-(right, bottom), right and bottom
// exclusive, lined up on the 50-pixel grid of the window; opaque.
void paintTile(const char* file, int left, int top, int right, int bottom);
// The speed gauge's bar for the game speed, opaque, at its fixed place.
void paintGaugeBar(const char* file, int speed, int offX, int offLow);

// Text with its top-left corner at (x, y) on a transparent background. A
// colour of 0xFFFFFFFF or a null font name keeps the canvas setting.
void paintText(int x, int y, const char* text, std::uint32_t colour, const char* fontName, int points);

// The background texture under the letters of a text written at (x, y) in
// that font, a pixel wider all round.
void paintTextGround(const char* tileFile, int x, int y, const char* text, const char* fontName, int points);

// Pen lines, the end pixel left out.
void paintLine(int x1, int y1, int x2, int y2);
void setPaintPen(std::uint32_t colour);

// The modal box with OK and Cancel; the answer as the platform numbers it.
int windowOkCancelBox(const char* text, const char* caption);

// Shows the canvas, then waits more than the given milliseconds on the tick
// counter without handling any window event.
void waitMilliseconds(std::uint32_t milliseconds);
