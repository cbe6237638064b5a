// The kept image behind the main window and its drawing primitives.
#include "platform/canvas.h"
#include "platform/application.h"
#include "platform/detail/bitmap_data.h"
#include "platform/detail/qt_bridge.h"
#include "platform/test_hooks.h"
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// A text laid out once in one font: its glyphs as the layout places them,
// with the baseline at lineAscent below the top.
struct LaidOutText {
    QList<QGlyphRun> runs;
    qreal lineAscent = 0;
    int width = -1;          // advance width, worked out when first asked
};

// The Qt side of one font, built once: making the QFont and its metrics and
// laying a text out cost far more than drawing its glyphs.
struct TextFace {
    explicit TextFace(const Font& f) : font(f), qfont(detail::toQFont(f)), metrics(qfont) {}
    Font font;                          // its colour does not count
    QFont qfont;
    QFontMetrics metrics;
    std::unordered_map<std::string, LaidOutText> texts;

    bool sameFace(const Font& f) const
    {
        return f.pixelHeight == font.pixelHeight && f.bold == font.bold && f.italic == font.italic &&
               f.underline == font.underline && f.name == font.name;
    }
};

// Amounts change all the time: a face forgets its texts past this many.
constexpr std::size_t kTextsKeptPerFace = 4096;

} // namespace

struct Canvas::Impl {
    QImage image;
    Font font = Font::points("MS Sans Serif", 8);
    Colour pen = colours::black;
    Colour brush = colours::white;
    Colour background = colours::green;
    int penX = 0, penY = 0;

    std::vector<std::unique_ptr<TextFace>> faces;
    TextFace* lastFace = nullptr;

    TextFace& face()
    {
        if (lastFace && lastFace->sameFace(font))
            return *lastFace;
        for (const auto& f : faces)
            if (f->sameFace(font))
                return *(lastFace = f.get());
        faces.push_back(std::make_unique<TextFace>(font));
        return *(lastFace = faces.back().get());
    }

    void plot(int x, int y, QRgb v)
    {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = v;
    }
};

namespace {

QString toQString(const std::string& s)
{
    QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return q.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(s.data(), qsizetype(s.size())) : q;
}

LaidOutText& laidOut(TextFace& face, const std::string& text)
{
    if (auto it = face.texts.find(text); it != face.texts.end())
        return it->second;
    if (face.texts.size() >= kTextsKeptPerFace)
        face.texts.clear();
    LaidOutText laid;
    QTextLayout layout(toQString(text), face.qfont);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        laid.runs = layout.glyphRuns();
        laid.lineAscent = line.ascent();
    }
    return face.texts.emplace(text, std::move(laid)).first->second;
}

} // namespace

Canvas::Canvas(int width, int height) : impl_(std::make_unique<Impl>())
{
    impl_->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    impl_->image.fill(detail::toQColor(impl_->background));
}

Canvas::~Canvas() = default;

int Canvas::width() const { return impl_->image.width(); }
int Canvas::height() const { return impl_->image.height(); }

void Canvas::resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == this->width() && height == this->height())
        return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(detail::toQColor(impl_->background));
    QPainter p(&next);
    p.drawImage(0, 0, impl_->image);
    p.end();
    impl_->image = std::move(next);
}

void Canvas::setBackground(Colour c) { impl_->background = c; }
void Canvas::clear() { impl_->image.fill(detail::toQColor(impl_->background)); }

void Canvas::draw(int x, int y, const Bitmap& bitmap)
{
    hooks().record({LogKind::Draw, bitmap.fileName(), x, y, Rect{0, 0, bitmap.width(), bitmap.height()}});
    if (bitmap.isNull())
        return;
    const Bitmap::Data& d = *bitmap.data();
    const QImage& src = d.image;
    QImage& dst = impl_->image;
    const int y0 = std::max(0, -y), y1 = std::min(src.height(), dst.height() - y);
    const int xMin = -x, xMax = dst.width() - x;   // visible source columns
    if (y0 >= y1 || xMin >= src.width() || xMax <= 0)
        return;
    uchar* dstBits = dst.bits();
    const qsizetype dstStride = dst.bytesPerLine();
    const uchar* srcBits = src.constBits();
    const qsizetype srcStride = src.bytesPerLine();
    // Copy the runs of non-teal pixels of each row, clipped to the canvas.
    for (int sy = y0; sy < y1; ++sy) {
        const QRgb* from = reinterpret_cast<const QRgb*>(srcBits + sy * srcStride);
        QRgb* to = reinterpret_cast<QRgb*>(dstBits + (sy + y) * dstStride) + x;
        for (int r = d.rowStart[sy]; r < d.rowStart[sy + 1]; r += 2) {
            const int b = std::max(d.runs[r], xMin), e = std::min(d.runs[r + 1], xMax);
            if (b < e)
                std::memcpy(to + b, from + b, std::size_t(e - b) * sizeof(QRgb));
        }
    }
}

void Canvas::copyRect(const Rect& dest, const Bitmap& bitmap, const Rect& source)
{
    LogEntry e{LogKind::Copy, bitmap.fileName(), dest.left, dest.top, source};
    e.dest = dest;
    hooks().record(std::move(e));
    if (bitmap.isNull() || dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0)
        return;
    const QImage& src = bitmap.data()->image;
    QImage& dst = impl_->image;
    if (dest.width() != source.width() || dest.height() != source.height()) {
        QPainter p(&dst);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(dest.left, dest.top, dest.width(), dest.height()), src,
                    QRect(source.left, source.top, source.width(), source.height()));
        return;
    }
    // Same size: a straight row copy, clipped to both images.
    int sx = source.left, sy = source.top, dx = dest.left, dy = dest.top;
    int w = source.width(), h = source.height();
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0)
        return;
    uchar* dstBits = dst.bits();
    const uchar* srcBits = src.constBits();
    const qsizetype dstStride = dst.bytesPerLine(), srcStride = src.bytesPerLine();
    for (int row = 0; row < h; ++row)
        std::memcpy(reinterpret_cast<QRgb*>(dstBits + (dy + row) * dstStride) + dx,
                    reinterpret_cast<const QRgb*>(srcBits + (sy + row) * srcStride) + sx, std::size_t(w) * sizeof(QRgb));
}

void Canvas::setPenColour(Colour c) { impl_->pen = c; }
Colour Canvas::penColour() const { return impl_->pen; }

void Canvas::moveTo(int x, int y)
{
    impl_->penX = x;
    impl_->penY = y;
}

void Canvas::lineTo(int x, int y)
{
    // Bresenham from the pen position; the end pixel is left out.
    int x0 = impl_->penX, y0 = impl_->penY;
    hooks().record({LogKind::Line, {}, x, y, Rect{x0, y0, x, y}});
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    const QRgb v = 0xFF000000 | impl_->pen.value();
    while (!(x0 == x && y0 == y)) {
        impl_->plot(x0, y0, v);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
    impl_->penX = x;
    impl_->penY = y;
}

void Canvas::setFont(const Font& f) { impl_->font = f; }
const Font& Canvas::font() const { return impl_->font; }
void Canvas::setFontName(const std::string& name) { impl_->font.name = name; }
void Canvas::setFontSize(int points) { impl_->font.setPointSize(points); }
void Canvas::setFontColour(Colour c) { impl_->font.colour = c; }

void Canvas::textOut(int x, int y, const std::string& text)
{
    LogEntry e{LogKind::Text, text, x, y};
    e.value = impl_->font.pixelHeight;
    e.extra = impl_->font.name;
    hooks().record(std::move(e));
    startApplication();   // fonts need the application object
    TextFace& face = impl_->face();
    QPainter p(&impl_->image);
    p.setPen(detail::toQColor(impl_->font.colour));
    const int baseline = y + face.metrics.ascent();
    if (impl_->font.underline) {
        // The glyphs alone would leave the underline a pixel off.
        p.setFont(face.qfont);
        p.drawText(x, baseline, toQString(text));
        return;
    }
    const LaidOutText& laid = laidOut(face, text);
    const QPointF origin(x, baseline - laid.lineAscent);
    for (const QGlyphRun& run : laid.runs)
        p.drawGlyphRun(origin, run);
}

int Canvas::textWidth(const std::string& text) const
{
    startApplication();
    TextFace& face = impl_->face();
    LaidOutText& laid = laidOut(face, text);
    if (laid.width < 0)
        laid.width = face.metrics.horizontalAdvance(toQString(text));
    return laid.width;
}

int Canvas::textHeight(const std::string&) const
{
    startApplication();
    return impl_->face().metrics.height();
}

void Canvas::setBrushColour(Colour c) { impl_->brush = c; }
Colour Canvas::brushColour() const { return impl_->brush; }

void Canvas::fillRect(const Rect& r)
{
    hooks().record({LogKind::Fill, {}, r.left, r.top, r});
    const int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
    const int x1 = std::min(r.right, width()), y1 = std::min(r.bottom, height());
    const QRgb v = 0xFF000000 | impl_->brush.value();
    for (int y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(impl_->image.scanLine(y));
        std::fill(row + x0, row + std::max(x0, x1), v);
    }
}

Colour Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return {};
    return Colour::rgb(impl_->image.pixel(x, y) & 0xFFFFFF);
}

bool Canvas::savePng(const std::string& path) const { return impl_->image.save(QString::fromStdString(path), "PNG"); }

Canvas& mainCanvas()
{
    static Canvas canvas(1000, 750);
    return canvas;
}

namespace detail {
QImage& canvasImage(Canvas& c) { return c.impl().image; }
} // namespace detail

} // namespace platform
