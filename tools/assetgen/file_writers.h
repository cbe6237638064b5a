// Writers of the generated files: 24-bit bitmaps and the window icon.
#pragma once

#include <QImage>
#include <string>

namespace assets {

// A 24-bit, bottom-up, uncompressed .bmp of the picture.
bool writeBmp24(const std::string& path, const QImage& picture);
// The window icon: 16, 32 and 48 pixel images, 32-bit with alpha.
bool writeIcon(const std::string& path);
QImage drawIcon(int size);

}  // namespace assets
