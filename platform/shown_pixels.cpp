// Finding what differs between the canvas and the pixels on screen.
#include "platform/detail/shown_pixels.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::detail {

// Compares row by row at 4 bytes per pixel, so both images must be 32-bit and contain r. QRect's
// bottom() is the last row itself, hence the <=.
bool ShownPixels::differs(const QImage& canvas, const QRect& r) const
{
    const std::size_t offset = std::size_t(r.left()) * 4, bytes = std::size_t(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(canvas.constScanLine(y) + offset, shown_.constScanLine(y) + offset, bytes) != 0)
            return true;
    return false;
}

// Returns what must be repainted: the whole canvas while there is no complete record of the same
// size, otherwise the marked tiles whose pixels differ. Unmarked tiles are not compared, so
// drawing that is not marked goes unnoticed.
QRegion ShownPixels::changes(const QImage& canvas, const TileMarks& drawn) const
{
    if (!complete_ || shown_.size() != canvas.size() || drawn.width() != canvas.width() ||
        drawn.height() != canvas.height())
        return QRegion(canvas.rect());
    QRegion changed;
    if (!drawn.any())
        return changed;
    const int columns = drawn.columns();
    std::vector<std::uint8_t> differ(std::size_t(columns), 0);
    for (int row = 0; row < drawn.rows(); ++row) {
        for (int c = 0; c < columns;) {
            if (!drawn.marked(c, row)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && drawn.marked(end, row))
                ++end;
            // Most drawn runs hold no change at all: each pixel row of the
            // run is looked at whole, and tile by tile only where it differs,
            // among the tiles not yet found to differ.
            const QRect run = drawn.pixels(row, c, end);
            std::fill(differ.begin() + c, differ.begin() + end, std::uint8_t(0));
            // Reaching zero ends the scan early, as further pixel rows could add nothing.
            int left = end - c;   // tiles not yet found to differ
            for (int y = run.top(); y <= run.bottom() && left > 0; ++y) {
                if (!differs(canvas, QRect(run.left(), y, run.width(), 1)))
                    continue;
                for (int t = c; t < end; ++t)
                    if (!differ[std::size_t(t)] && differs(canvas, drawn.pixels(row, t, t + 1).intersected(
                                                                      QRect(run.left(), y, run.width(), 1))))
                        differ[std::size_t(t)] = 1, --left;
            }
            // Joins neighbouring differing tiles into one rectangle: flags 0 1 1 0 1 add two
            // rectangles, of two tiles and of one.
            for (int t = c; t < end;) {
                if (!differ[std::size_t(t)]) {
                    ++t;
                    continue;
                }
                int last = t + 1;
                while (last < end && differ[std::size_t(last)])
                    ++last;
                changed += drawn.pixels(row, t, last);
                t = last;
            }
            c = end;
        }
    }
    return changed;
}

// Records that the region now shows the canvas's pixels, so it must be called with the canvas as
// it was painted. After a size change the new image's contents are undefined, so complete_ is
// reset.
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
    // The record becomes complete only when one call covers the whole canvas; two calls with half
    // each do not add up.
    if (!complete_ && (QRegion(canvas.rect()) - within).isEmpty())
        complete_ = true;
}

} // namespace platform::detail
