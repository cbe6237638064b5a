/*
 * Draws pictures, text and lines on the platform's main canvas and passes pauses, message boxes
 * and sounds on to the platform. Each picture function loads its bitmap by name on the call and
 * keeps nothing afterwards. Pen and font settings stay on the shared canvas, so one call's setting
 * carries into later ones. A text's ground must be painted before the text, because the tile is
 * opaque.
 */
#include "presentation/screen_output.h"

#include <algorithm>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "engine/image_table.h"

namespace {

// A tile edge on the grid counts as the far edge of the tile.
int tileRemainder(int edge)
{
    // A right edge of 100 gives 50, not 0, so the source rectangle does not collapse; 130 gives
    // 30.
    const int r = edge % kTileSize;
    return r == 0 ? kTileSize : r;
}

}  // namespace

void paintWholePicture(const char* file, int x, int y)
{
    platform::mainCanvas().draw(x, y, platform::Bitmap::load(file));
}

void paintStripCell(const char* file, int cell, int cellWidth, int x, int y)
{
    const platform::Bitmap strip = platform::Bitmap::load(file);
    const int h = strip.height();
    // Cells count from zero: cell 2 of width 30 reads columns 60 to 89.
    const int sx = cell * cellWidth;
    platform::mainCanvas().copyRect({x, y, x + cellWidth, y + h}, strip, {sx, 0, sx + cellWidth, h});
}

void paintTile(const char* file, int left, int top, int right, int bottom)
{
    const platform::Bitmap tile = platform::Bitmap::load(file);
    const bool onGrid = left % kTileSize == 0 && top % kTileSize == 0 && right % kTileSize == 0 &&
                        bottom % kTileSize == 0;
    // Edges from 60 to 85 read tile columns 10 to 35, so neighbouring patches continue the same
    // texture.
    const platform::Rect source = onGrid ? platform::Rect{0, 0, kTileSize, kTileSize}
                                         : platform::Rect{left % kTileSize, top % kTileSize,
                                                          tileRemainder(right), tileRemainder(bottom)};
    platform::mainCanvas().copyRect({left, top, right, bottom}, tile, source);
}

void paintGaugeBar(const char* file, int speed, int offX, int offLow)
{
    const int base = offLow + 398;
    const int gx = 2 * offX + 759;
    // A higher speed moves the top up and makes the bar taller: speed 24 gives an offset of 71,
    // less 7 from the next line, so 38 rows. From speed 72 on the clamp holds it at 102 rows.
    int t = base + std::max(0, 107 - (3 * speed) / 2);
    t = t - ((t - base - 6) * 70) / 600;
    const int rows = base + 102 - t;
    platform::Canvas& canvas = platform::mainCanvas();
    canvas.setBrushColour(platform::colours::yellow);
    const platform::Bitmap bar = platform::Bitmap::load(file);
    canvas.copyRect({gx, t, gx + 7, base + 102}, bar, {0, 0, 7, rows});
}

void paintText(int x, int y, const char* text, std::uint32_t colour, const char* fontName, int points)
{
    platform::Canvas& canvas = platform::mainCanvas();
    if (colour != 0xFFFFFFFFu) canvas.setFontColour(platform::Colour::rgb(colour));
    if (fontName) canvas.setFontName(fontName);
    canvas.setFontSize(points);
    canvas.textOut(x, y, text);
}

void paintTextGround(const char* tileFile, int x, int y, const char* text, const char* fontName, int points)
{
    platform::Canvas& canvas = platform::mainCanvas();
    if (fontName) canvas.setFontName(fontName);
    canvas.setFontSize(points);
    // Measured only after the font is set, since the ink depends on it; empty ink paints nothing.
    const platform::Rect ink = canvas.textInk(x, y, text);
    if (ink.width() > 0) paintTile(tileFile, ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1);
}

void paintLine(int x1, int y1, int x2, int y2)
{
    platform::Canvas& canvas = platform::mainCanvas();
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

void setPaintPen(std::uint32_t colour) { platform::mainCanvas().setPenColour(platform::Colour::rgb(colour)); }

void waitMilliseconds(std::uint32_t milliseconds) { platform::pauseFor(milliseconds); }

int windowOkCancelBox(const char* text, const char* caption)
{
    return static_cast<int>(platform::messageBox(text, caption, platform::Buttons::OkCancel));
}

int playWave(const char* file, bool wait)
{
    return platform::playSound(file, wait ? platform::SoundMode::Synchronous : platform::SoundMode::Asynchronous);
}
