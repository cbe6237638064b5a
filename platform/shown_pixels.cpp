// Finding what differs between the canvas and the pixels on screen.
#include "platform/detail/shown_pixels.h"
#include <cstring>

namespace platform::detail {

bool ShownPixels::differs(const QImage& canvas, const QRect& r) const
{
    const std::size_t offset = std::size_t(r.left()) * 4, bytes = std::size_t(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(canvas.constScanLine(y) + offset, shown_.constScanLine(y) + offset, bytes) != 0)
            return true;
    return false;
}

QRegion ShownPixels::changes(const QImage& canvas, const TileMarks& drawn) const
{
    if (!complete_ || shown_.size() != canvas.size() || drawn.width() != canvas.width() ||
        drawn.height() != canvas.height())
        return QRegion(canvas.rect());
    QRegion changed;
    if (!drawn.any())
        return changed;
    const int columns = drawn.columns();
    for (int row = 0; row < drawn.rows(); ++row) {
        for (int c = 0; c < columns;) {
            if (!drawn.marked(c, row)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && drawn.marked(end, row))
                ++end;
            // Most drawn runs hold no change at all: one look at the whole
            // run, then tile by tile only where something changed.
            if (differs(canvas, drawn.pixels(row, c, end))) {
                int first = -1;
                for (int t = c; t < end; ++t) {
                    const bool d = differs(canvas, drawn.pixels(row, t, t + 1));
                    if (d && first < 0)
                        first = t;
                    if (!d && first >= 0)
                        changed += drawn.pixels(row, first, t), first = -1;
                }
                if (first >= 0)
                    changed += drawn.pixels(row, first, end);
            }
            c = end;
        }
    }
    return changed;
}

void ShownPixels::painted(const QImage& canvas, const QRegion& region)
{
    if (shown_.size() != canvas.size()) {
        shown_ = QImage(canvas.size(), QImage::Format_RGB32);
        complete_ = false;
    }
    const QRegion within = region.intersected(canvas.rect());
    for (const QRect& r : within) {
        const std::size_t offset = std::size_t(r.left()) * 4, bytes = std::size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(shown_.scanLine(y) + offset, canvas.constScanLine(y) + offset, bytes);
    }
    if (!complete_ && (QRegion(canvas.rect()) - within).isEmpty())
        complete_ = true;
}

} // namespace platform::detail
