#pragma once
// Internal to the layer: the decoded form of a picture.
#include "platform/bitmap.h"
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Bitmap::Data {
    std::string name;  // the bare name it was loaded by
    QImage image;      // Format_RGB32, teal kept as teal
    int width = 0, height = 0;
    // Per row, the runs of pixels that are not teal, as [begin, end) pairs
    // flattened; rowStart[y] indexes the first pair of row y.
    std::vector<int> runs;
    std::vector<int> rowStart;   // height + 1 entries
    bool opaque = false;         // no teal pixel at all
    // The last carrying-out round of a canvas that holds the picture.
    mutable std::uint64_t heldInRound = 0;

    void findRuns();
};

// The picture in a .bmp file as Format_RGB32; a null image when the file
// cannot be read or is not a picture.
QImage decodeBmpFile(const QString& path);

} // namespace platform
