// Decoding a .bmp file. The game's pictures are plain 24-bit files, read
// here directly (Qt's reader takes several times longer); any other kind
// of file goes to Qt's reader.
#include "platform/detail/bitmap_data.h"
#include <QFile>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

std::uint32_t le32(const uchar* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const uchar* p) { return std::uint16_t(p[0] | p[1] << 8); }

// An uncompressed 24-bit file, bottom-up, with the 40-byte header and the
// pixels right after it, all its rows present; a null image for anything
// else.
QImage decodePlain24(const QByteArray& file)
{
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    if (size < 54 || p[0] != 'B' || p[1] != 'M')
        return {};
    const std::uint32_t offset = le32(p + 10), header = le32(p + 14);
    const std::int32_t width = std::int32_t(le32(p + 18)), height = std::int32_t(le32(p + 22));
    if (header != 40 || offset != 54 || le16(p + 26) != 1 || le16(p + 28) != 24 || le32(p + 30) != 0)
        return {};
    if (width <= 0 || width > 32767 || height <= 0 || height > 32767)
        return {};
    const int rows = height;
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (qsizetype(offset) + stride * rows > size)
        return {};
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < rows; ++y) {
        const uchar* from = p + offset + stride * (rows - 1 - y);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3)
            to[x] = 0xFF000000u | QRgb(from[2]) << 16 | QRgb(from[1]) << 8 | QRgb(from[0]);
    }
    return image;
}

} // namespace

QImage decodeBmpFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QImage image = decodePlain24(bytes);
    if (image.isNull() && !image.loadFromData(bytes, "BMP"))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform
