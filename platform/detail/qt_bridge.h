#pragma once
// Internal to the layer: what its source files share about Qt. Never
// included from outside platform/.
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/detail/tile_marks.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

namespace platform::detail {

inline QColor toQColor(Colour c) { return QColor(c.r, c.g, c.b); }
inline Colour fromQColor(const QColor& c) { return Colour{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())}; }
QFont toQFont(const Font& f);

// The canvas image with every drawing carried out.
QImage& canvasImage(Canvas& c);
// The tiles of the canvas drawn on since they were last forgotten (all of
// them at first), with every drawing carried out.
const TileMarks& drawnTiles(Canvas& c);
void forgetDrawnTiles(Canvas& c);

// The application object, for a window (the desktop's platform when there
// is a display) or on demand (offscreen).
void startApplicationFor(int argc, char** argv, bool forWindow);

// True when no real display is there (offscreen or minimal platform).
bool headless();

// Copies the main canvas to the screen at once, when a window shows it.
void pushCanvas();
// A drawing was added to the main canvas: while a click on the main form
// has changed nothing on screen yet, it goes to the screen at once.
void noteDrawing();
// Runs the pending OnPaint of the main form once no handler runs.
void schedulePendingPaint();
// A pause or a synchronous sound in the running handler: the clicks made
// meanwhile are dropped when it returns.
void noteWaitInHandler();

} // namespace platform::detail
