#pragma once
// Internal to the layer: an image cut into tiles of 32 x 8 pixels with one
// mark each, for "drawn since the last push" and "differs from the screen".
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform::detail {

class TileMarks {
public:
    static constexpr int kTileWidth = 32;
    static constexpr int kTileHeight = 8;

    // Sized for an image of width x height pixels, nothing marked.
    void resize(int width, int height)
    {
        width_ = width;
        height_ = height;
        columns_ = (width + kTileWidth - 1) / kTileWidth;
        rows_ = (height + kTileHeight - 1) / kTileHeight;
        marks_.assign(std::size_t(columns_) * std::size_t(rows_), 0);
        any_ = false;
    }
    void clear()
    {
        if (any_)
            std::fill(marks_.begin(), marks_.end(), std::uint8_t(0));
        any_ = false;
    }
    void markAll()
    {
        std::fill(marks_.begin(), marks_.end(), std::uint8_t(1));
        any_ = !marks_.empty();
    }
    // Marks every tile r touches (r lies within the image).
    void mark(const QRect& r)
    {
        if (r.isEmpty())
            return;
        const int c0 = r.left() / kTileWidth, c1 = r.right() / kTileWidth;
        for (int row = r.top() / kTileHeight; row <= r.bottom() / kTileHeight; ++row) {
            std::uint8_t* line = marks_.data() + std::size_t(row) * std::size_t(columns_);
            std::fill(line + c0, line + c1 + 1, std::uint8_t(1));
        }
        any_ = true;
    }
    void mark(int column, int row)
    {
        marks_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)] = 1;
        any_ = true;
    }

    bool marked(int column, int row) const
    {
        return marks_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)] != 0;
    }
    bool any() const { return any_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels of the tiles from column c0 up to c1 (excluded) of a row of tiles.
    QRect pixels(int row, int c0, int c1) const
    {
        const int left = c0 * kTileWidth, top = row * kTileHeight;
        return QRect(left, top, std::min(c1 * kTileWidth, width_) - left,
                     std::min(top + kTileHeight, height_) - top);
    }

private:
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> marks_;
    bool any_ = false;
};

} // namespace platform::detail
