#pragma once
// Internal to the layer: the decoded form of a picture.
#include "platform/bitmap.h"
#include <QImage>
#include <vector>

namespace platform {

struct Bitmap::Data {
    QImage image;      // Format_RGB32, teal kept as teal
    // Per row, the runs of pixels that are not teal, as [begin, end) pairs
    // flattened; rowStart[y] indexes the first pair of row y.
    std::vector<int> runs;
    std::vector<int> rowStart;   // height + 1 entries
    bool opaque = false;         // no teal pixel at all

    void findRuns();
};

} // namespace platform
