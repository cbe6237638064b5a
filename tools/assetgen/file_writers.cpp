/*
 * Turns images into BMP and ICO files byte by byte and paints the icon itself. Both writers
 * collect the whole file in a Bytes buffer, low byte first, and hand it to save(). writeIcon()
 * calls drawIcon() once per size, so each size is painted afresh and not scaled down from a larger
 * one.
 */
#include "file_writers.h"

#include <QPainter>
#include <QRadialGradient>
#include <cstdint>
#include <fstream>
#include <vector>

#include "painters.h"

namespace assets {
namespace {

// A growing buffer whose wider writes are built from u8(), which keeps only the low 8 bits;
// u16(0x1234) appends 0x34, then 0x12.
struct Bytes {
    std::vector<char> b;
    void u8(unsigned v) { b.push_back(static_cast<char>(v & 0xff)); }
    void u16(unsigned v) { u8(v); u8(v >> 8); }
    void u32(uint32_t v) { u16(v & 0xffff); u16(v >> 16); }
};

bool save(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.b.data(), static_cast<std::streamsize>(bytes.b.size()));
    // A stream that failed to open also fails the write, so this one test covers both.
    return static_cast<bool>(f);
}

}  // namespace

bool writeBmp24(const std::string& path, const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // BMP rows are padded to a multiple of 4 bytes: 65 pixels need 195 bytes and take 196.
    const int stride = (w * 3 + 3) & ~3;
    Bytes out;
    out.b.reserve(54 + static_cast<size_t>(stride) * h);
    out.u8('B'); out.u8('M');
    // Pixel data starts at 54, after the 14-byte file header and the 40-byte info header.
    out.u32(54 + stride * h); out.u32(0); out.u32(54);
    out.u32(40); out.u32(w); out.u32(h); out.u16(1); out.u16(24); out.u32(0);
    out.u32(stride * h); out.u32(3780); out.u32(3780); out.u32(0); out.u32(0);
    // A positive height in the header means the bottom row comes first.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.u8(qBlue(row[x])); out.u8(qGreen(row[x])); out.u8(qRed(row[x]));
        }
        for (int pad = w * 3; pad < stride; ++pad) out.u8(0);
    }
    return save(path, out);
}

// A red chip with a spade on it.
QImage drawIcon(int size) {
    QImage img = blank(size, size);
    QPainter p(&img);
    prepare(p);
    // Everything below is laid out on a 48 x 48 grid, whatever the size.
    p.scale(size / 48.0, size / 48.0);
    const QPointF c(24, 24);
    QRadialGradient g(c - QPointF(6, 7), 32);
    g.setColorAt(0, QColor(230, 50, 50));
    g.setColorAt(1, QColor(140, 10, 16));
    p.setPen(QPen(QColor(70, 0, 0), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, 22.5, 22.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int k = 0; k < 6; ++k) {
        // Saving and restoring keeps the turns from adding up, so mark k sits at k * 60 degrees.
        p.save();
        p.translate(c);
        p.rotate(k * 60.0);
        p.drawRect(QRectF(-3.5, -22.3, 7, 6));
        p.restore();
    }
    p.setBrush(QColor(250, 246, 236));
    p.drawEllipse(c, 13.5, 13.5);
    drawSuit(p, 0, QRectF(14.5, 13.5, 19, 21), QColor(20, 20, 24));
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool writeIcon(const std::string& path) {
    const int sizes[3] = {16, 32, 48};
    std::vector<Bytes> images;
    for (int s : sizes) {
        const QImage img = drawIcon(s);
        Bytes d;
        // The mask has one bit per pixel in rows of whole 4-byte units: 4 bytes for 16 and 32
        // pixels, 8 for 48.
        const int maskStride = ((s + 31) / 32) * 4;
        // The height is doubled because the ICO format counts the colour rows and the mask rows
        // together.
        d.u32(40); d.u32(s); d.u32(2 * s); d.u16(1); d.u16(32); d.u32(0);
        d.u32(s * s * 4 + maskStride * s); d.u32(0); d.u32(0); d.u32(0); d.u32(0);
        for (int y = s - 1; y >= 0; --y)
            for (int x = 0; x < s; ++x) {
                const QRgb px = img.pixel(x, y);
                d.u8(qBlue(px)); d.u8(qGreen(px)); d.u8(qRed(px)); d.u8(qAlpha(px));
            }
        for (int y = s - 1; y >= 0; --y) {  // AND mask: set where fully transparent
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            std::vector<unsigned> row(maskStride, 0);
            for (int x = 0; x < s; ++x)
                if (qAlpha(img.pixel(x, y)) == 0) row[x / 8] |= 0x80u >> (x % 8);
            for (unsigned v : row) d.u8(v);
        }
        images.push_back(std::move(d));
    }
    Bytes out;
    out.u16(0); out.u16(1); out.u16(3);
    // The first image follows the 6-byte header and three 16-byte entries, at 54. It takes 40 +
    // 1024 + 64 = 1128 bytes, so the second starts at 1182.
    uint32_t offset = 6 + 16 * 3;
    for (size_t i = 0; i < 3; ++i) {
        out.u8(sizes[i]); out.u8(sizes[i]); out.u8(0); out.u8(0);
        out.u16(1); out.u16(32);
        out.u32(static_cast<uint32_t>(images[i].b.size())); out.u32(offset);
        offset += static_cast<uint32_t>(images[i].b.size());
    }
    // The images must follow in the order of their entries, or the offsets would point at the
    // wrong ones.
    for (const Bytes& d : images) out.b.insert(out.b.end(), d.b.begin(), d.b.end());
    return save(path, out);
}

}  // namespace assets
