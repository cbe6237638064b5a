#pragma once
// Internal to the layer: a copy of the canvas pixels the window has painted,
// so that a push sends only the pixels that differ from the screen. Drawing
// often puts back what was there (a money box written again with the same
// amount); those tiles are left alone.
#include "platform/detail/tile_marks.h"
#include <QImage>
#include <QRegion>

namespace platform::detail {

class ShownPixels {
public:
    // The drawn tiles where the canvas differs from what was painted, in
    // whole tiles; all of the canvas until one paint has covered all of it.
    QRegion changes(const QImage& canvas, const TileMarks& drawn) const;
    // The pixels of region were painted from the canvas.
    void painted(const QImage& canvas, const QRegion& region);

private:
    bool differs(const QImage& canvas, const QRect& r) const;

    QImage shown_;
    bool complete_ = false;   // every pixel of shown_ was painted
};

} // namespace platform::detail
