#pragma once
// Internal to the layer: the decoded form of a picture.
#include "platform/bitmap.h"
#include <QImage>

namespace platform {

struct Bitmap::Data {
    QImage image;      // Format_RGB32, teal kept as teal
};

} // namespace platform
