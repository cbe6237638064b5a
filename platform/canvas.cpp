// The kept image behind the main window and its drawing primitives. The
// primitives are carried out when the pixels are needed (the window shows
// them, a test reads them), so that whatever a later opaque copy or fill
// covers before then is never drawn: pixel for pixel the image is the same.
#include "platform/canvas.h"
#include "platform/application.h"
#include "platform/detail/bitmap_data.h"
#include "platform/detail/qt_bridge.h"
#include "platform/detail/tile_marks.h"
#include "platform/test_hooks.h"
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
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

namespace {

// A primitive waiting to be carried out. Small and flat: a table redraw
// keeps thousands of them, nearly all hidden by later ones.
struct PendingDrawing {
    enum Kind : std::uint8_t { Picture, Copy, Stretch, Line, Fill, Text };
    Kind kind = Picture;
    bool covers = false;    // it sets every pixel of box, whatever was there
    bool hidden = false;    // later covering drawings set every pixel of box
    QRect box;              // every pixel it may change, within the image
    const Bitmap::Data* picture = nullptr;   // held by the canvas until carried out
    int x = 0, y = 0;       // Picture, Text: position; Copy: source corner; Line: start
    int x1 = 0, y1 = 0;     // Line: end
    QRgb colour = 0;        // Line, Fill
    std::uint32_t extra = 0;   // Text, Stretch: index of its details
};

struct PendingText {
    std::string text;
    Font font;
};

struct PendingStretch {
    Rect dest, source;
};

// Drawings kept before all of them are carried out.
constexpr std::size_t kPendingLimit = 65536;

// One bit per pixel: which pixels later covering drawings set. Whatever
// lies wholly under set bits cannot show. The words of one 64-pixel column
// lie one under the other, so a box's rows are read side by side.
class CoverMask {
public:
    void resize(int width, int height)
    {
        height_ = height;
        bits_.assign(std::size_t((width + 63) / 64) * std::size_t(height), 0);
        dirty_ = QRect();
    }

    bool covered(const QRect& r) const
    {
        const int first = r.left() >> 6, last = r.right() >> 6;
        for (int w = first; w <= last; ++w) {
            const std::uint64_t m = wordMask(r, w);
            const std::uint64_t* column = &bits_[std::size_t(w) * std::size_t(height_)];
            for (int y = r.top(); y <= r.bottom(); ++y)
                if ((column[y] & m) != m) return false;
        }
        return true;
    }

    void cover(const QRect& r)
    {
        const int first = r.left() >> 6, last = r.right() >> 6;
        for (int w = first; w <= last; ++w) {
            const std::uint64_t m = wordMask(r, w);
            std::uint64_t* column = &bits_[std::size_t(w) * std::size_t(height_)];
            for (int y = r.top(); y <= r.bottom(); ++y) column[y] |= m;
        }
        dirty_ = dirty_.united(r);
    }

    void clear()
    {
        if (dirty_.isEmpty()) return;
        for (int w = dirty_.left() >> 6; w <= dirty_.right() >> 6; ++w)
            std::fill_n(&bits_[std::size_t(w) * std::size_t(height_) + std::size_t(dirty_.top())],
                        dirty_.height(), std::uint64_t(0));
        dirty_ = QRect();
    }

private:
    // The bits of word w that lie within the columns of r.
    static std::uint64_t wordMask(const QRect& r, int w)
    {
        std::uint64_t m = ~std::uint64_t(0);
        if (w == r.left() >> 6) m &= ~std::uint64_t(0) << (r.left() & 63);
        if (w == r.right() >> 6) m &= ~std::uint64_t(0) >> (63 - (r.right() & 63));
        return m;
    }

    int height_ = 0;
    std::vector<std::uint64_t> bits_;
    QRect dirty_;
};

// Each carrying out takes a number no other has had; a picture marked with
// a canvas's current number is already held by that canvas.
std::uint64_t nextHoldingRound()
{
    static std::uint64_t round = 0;
    return ++round;
}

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

    std::vector<PendingDrawing> pending;
    std::vector<PendingText> texts;
    std::vector<PendingStretch> stretches;
    // The pictures the kept drawings point to, one reference each.
    std::vector<std::shared_ptr<const Bitmap::Data>> held;
    std::uint64_t holdingRound = nextHoldingRound();
    CoverMask mask;
    bool drawAtOnce = false;
    detail::TileMarks drawn;   // tiles drawn on since the window last took them

    TextFace& face(const Font& f)
    {
        if (lastFace && lastFace->sameFace(f))
            return *lastFace;
        for (const auto& face : faces)
            if (face->sameFace(f))
                return *(lastFace = face.get());
        faces.push_back(std::make_unique<TextFace>(f));
        return *(lastFace = faces.back().get());
    }

    QRect bounds() const { return QRect(0, 0, image.width(), image.height()); }

    void plot(int x, int y, QRgb v)
    {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = v;
    }

    void hold(const std::shared_ptr<const Bitmap::Data>& picture)
    {
        if (picture->heldInRound == holdingRound)
            return;
        picture->heldInRound = holdingRound;
        held.push_back(picture);
    }

    void add(PendingDrawing&& d)
    {
        d.box = d.box.intersected(bounds());
        if (d.box.isEmpty())
            return;
        pending.push_back(d);
        if (drawAtOnce || pending.size() >= kPendingLimit)
            carryOut();
        if (this == &mainCanvas().impl())
            detail::noteDrawing();
    }

    // Works back from the newest kept drawing: one whose pixels the later
    // covering drawings all set is left out. Every pixel's final value
    // depends only on the drawings that touch it, in order, so the image
    // comes out the same.
    void markHidden()
    {
        for (std::size_t i = pending.size(); i-- > 0;) {
            PendingDrawing& d = pending[i];
            d.hidden = mask.covered(d.box);
            if (d.covers && !d.hidden)
                mask.cover(d.box);
        }
        mask.clear();
    }

    void carryOut()
    {
        if (pending.empty())
            return;
        markHidden();
        for (const PendingDrawing& d : pending)
            if (!d.hidden)
                perform(d);
        forgetPending();
    }

    void forgetPending()
    {
        pending.clear();
        texts.clear();
        stretches.clear();
        held.clear();
        holdingRound = nextHoldingRound();
    }

    void perform(const PendingDrawing& d)
    {
        drawn.mark(d.box);
        switch (d.kind) {
        case PendingDrawing::Picture: drawPicture(d.x, d.y, *d.picture); break;
        case PendingDrawing::Copy: copyRows(d); break;
        case PendingDrawing::Stretch: {
            const PendingStretch& s = stretches[d.extra];
            QPainter p(&image);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(QRect(s.dest.left, s.dest.top, s.dest.width(), s.dest.height()), d.picture->image,
                        QRect(s.source.left, s.source.top, s.source.width(), s.source.height()));
            break;
        }
        case PendingDrawing::Line: drawLine(d); break;
        case PendingDrawing::Fill:
            for (int y = d.box.top(); y <= d.box.bottom(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                std::fill(row + d.box.left(), row + d.box.right() + 1, d.colour);
            }
            break;
        case PendingDrawing::Text: drawText(d.x, d.y, texts[d.extra].text, texts[d.extra].font); break;
        }
    }

    void drawPicture(int x, int y, const Bitmap::Data& d)
    {
        const QImage& src = d.image;
        QImage& dst = image;
        const int y0 = std::max(0, -y), y1 = std::min(src.height(), dst.height() - y);
        const int xMin = -x, xMax = dst.width() - x;   // visible source columns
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

    // An opaque copy of the source rows at (x, y) onto box, both clipped already.
    void copyRows(const PendingDrawing& d)
    {
        const QImage& src = d.picture->image;
        uchar* dstBits = image.bits();
        const uchar* srcBits = src.constBits();
        const qsizetype dstStride = image.bytesPerLine(), srcStride = src.bytesPerLine();
        const int w = d.box.width();
        for (int row = 0; row < d.box.height(); ++row)
            std::memcpy(reinterpret_cast<QRgb*>(dstBits + (d.box.top() + row) * dstStride) + d.box.left(),
                        reinterpret_cast<const QRgb*>(srcBits + (d.y + row) * srcStride) + d.x,
                        std::size_t(w) * sizeof(QRgb));
    }

    void drawLine(const PendingDrawing& d)
    {
        // Bresenham from the start; the end pixel is left out.
        int x0 = d.x, y0 = d.y;
        const int x = d.x1, y = d.y1;
        const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
        const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
        int err = dx + dy;
        while (!(x0 == x && y0 == y)) {
            plot(x0, y0, d.colour);
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
    }

    void drawText(int x, int y, const std::string& text, const Font& f);
};

Canvas::Canvas(int width, int height) : impl_(std::make_unique<Impl>())
{
    impl_->image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    impl_->image.fill(detail::toQColor(impl_->background));
    impl_->mask.resize(impl_->image.width(), impl_->image.height());
    impl_->drawn.resize(impl_->image.width(), impl_->image.height());
    impl_->drawn.markAll();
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
    impl_->carryOut();
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(detail::toQColor(impl_->background));
    QPainter p(&next);
    p.drawImage(0, 0, impl_->image);
    p.end();
    impl_->image = std::move(next);
    impl_->mask.resize(width, height);
    impl_->drawn.resize(width, height);
    impl_->drawn.markAll();
}

void Canvas::setBackground(Colour c) { impl_->background = c; }

void Canvas::clear()
{
    // Whatever was still to be drawn would be covered.
    impl_->forgetPending();
    impl_->image.fill(detail::toQColor(impl_->background));
    impl_->drawn.markAll();
}

void Canvas::draw(int x, int y, const Bitmap& bitmap)
{
    if (hooks().logging())
        hooks().record({LogKind::Draw, bitmap.fileName(), x, y, Rect{0, 0, bitmap.width(), bitmap.height()}});
    if (bitmap.isNull())
        return;
    PendingDrawing d;
    d.kind = PendingDrawing::Picture;
    d.picture = bitmap.data();
    d.box = QRect(x, y, bitmap.width(), bitmap.height());
    d.covers = d.picture->opaque;
    d.x = x;
    d.y = y;
    impl_->hold(bitmap.sharedData());
    impl_->add(std::move(d));
}

void Canvas::copyRect(const Rect& dest, const Bitmap& bitmap, const Rect& source)
{
    if (hooks().logging()) {
        LogEntry e{LogKind::Copy, bitmap.fileName(), dest.left, dest.top, source};
        e.dest = dest;
        hooks().record(std::move(e));
    }
    if (bitmap.isNull() || dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0)
        return;
    const QImage& src = bitmap.data()->image;
    PendingDrawing d;
    d.picture = bitmap.data();
    if (dest.width() != source.width() || dest.height() != source.height()) {
        d.kind = PendingDrawing::Stretch;
        d.box = QRect(dest.left, dest.top, dest.width(), dest.height());
        d.extra = std::uint32_t(impl_->stretches.size());
        impl_->stretches.push_back({dest, source});
        impl_->hold(bitmap.sharedData());
        impl_->add(std::move(d));
        return;
    }
    // Same size: a straight row copy, clipped to both images.
    int sx = source.left, sy = source.top, dx = dest.left, dy = dest.top;
    int w = source.width(), h = source.height();
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, width() - dx});
    h = std::min({h, src.height() - sy, height() - dy});
    if (w <= 0 || h <= 0)
        return;
    d.kind = PendingDrawing::Copy;
    d.box = QRect(dx, dy, w, h);
    d.covers = true;
    d.x = sx;
    d.y = sy;
    impl_->hold(bitmap.sharedData());
    impl_->add(std::move(d));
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
    const int x0 = impl_->penX, y0 = impl_->penY;
    if (hooks().logging())
        hooks().record({LogKind::Line, {}, x, y, Rect{x0, y0, x, y}});
    PendingDrawing d;
    d.kind = PendingDrawing::Line;
    d.box = QRect(QPoint(std::min(x0, x), std::min(y0, y)), QPoint(std::max(x0, x), std::max(y0, y)));
    d.x = x0;
    d.y = y0;
    d.x1 = x;
    d.y1 = y;
    d.colour = 0xFF000000 | impl_->pen.value();
    if (x0 != x || y0 != y)
        impl_->add(std::move(d));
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
    if (hooks().logging()) {
        LogEntry e{LogKind::Text, text, x, y};
        e.value = impl_->font.pixelHeight;
        e.extra = impl_->font.name;
        hooks().record(std::move(e));
    }
    // Glyphs stay well within an em of the text's advance and line.
    const int em = std::max(impl_->font.pixelHeight, textHeight(text));
    PendingDrawing d;
    d.kind = PendingDrawing::Text;
    d.box = QRect(x - em, y - em, textWidth(text) + 3 * em, 3 * em).intersected(impl_->bounds());
    if (d.box.isEmpty())
        return;
    d.x = x;
    d.y = y;
    d.extra = std::uint32_t(impl_->texts.size());
    impl_->texts.push_back({text, impl_->font});
    impl_->add(std::move(d));
}

void Canvas::Impl::drawText(int x, int y, const std::string& text, const Font& f)
{
    startApplication();   // fonts need the application object
    TextFace& tf = face(f);
    QPainter p(&image);
    p.setPen(detail::toQColor(f.colour));
    const int baseline = y + tf.metrics.ascent();
    if (f.underline) {
        // The glyphs alone would leave the underline a pixel off.
        p.setFont(tf.qfont);
        p.drawText(x, baseline, toQString(text));
        return;
    }
    const LaidOutText& laid = laidOut(tf, text);
    const QPointF origin(x, baseline - laid.lineAscent);
    for (const QGlyphRun& run : laid.runs)
        p.drawGlyphRun(origin, run);
}

int Canvas::textWidth(const std::string& text) const
{
    startApplication();
    TextFace& face = impl_->face(impl_->font);
    LaidOutText& laid = laidOut(face, text);
    if (laid.width < 0)
        laid.width = face.metrics.horizontalAdvance(toQString(text));
    return laid.width;
}

Rect Canvas::textInk(int x, int y, const std::string& text) const
{
    startApplication();
    const QFontMetrics& fm = impl_->face(impl_->font).metrics;
    const QRect r = fm.tightBoundingRect(toQString(text));
    const int baseline = y + fm.ascent();
    return {x + r.left(), baseline + r.top(), x + r.left() + r.width(), baseline + r.top() + r.height()};
}

int Canvas::textHeight(const std::string&) const
{
    startApplication();
    return impl_->face(impl_->font).metrics.height();
}

void Canvas::setBrushColour(Colour c) { impl_->brush = c; }
Colour Canvas::brushColour() const { return impl_->brush; }

void Canvas::fillRect(const Rect& r)
{
    if (hooks().logging())
        hooks().record({LogKind::Fill, {}, r.left, r.top, r});
    PendingDrawing d;
    d.kind = PendingDrawing::Fill;
    d.box = QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    d.covers = true;
    d.colour = 0xFF000000 | impl_->brush.value();
    if (r.right > r.left && r.bottom > r.top)
        impl_->add(std::move(d));
}

Colour Canvas::pixel(int x, int y) const
{
    impl_->carryOut();
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return {};
    return Colour::rgb(impl_->image.pixel(x, y) & 0xFFFFFF);
}

bool Canvas::savePng(const std::string& path) const
{
    impl_->carryOut();
    return impl_->image.save(QString::fromStdString(path), "PNG");
}

std::uint64_t Canvas::fingerprint() const
{
    impl_->carryOut();
    // Four multiply-xor lanes over the pixels two at a time, colour bits only.
    constexpr std::uint64_t kPrime = 1099511628211ull, kColour = 0x00FFFFFF00FFFFFFull;
    std::uint64_t lane[4] = {14695981039346656037ull, 1, 2, 3};
    for (int y = 0; y < height(); ++y) {
        const uchar* row = impl_->image.constScanLine(y);
        const int pairs = width() / 2;
        for (int i = 0; i < pairs; ++i) {
            std::uint64_t w;
            std::memcpy(&w, row + 8 * i, 8);
            lane[i & 3] = (lane[i & 3] ^ (w & kColour)) * kPrime;
        }
        if (width() % 2)
            lane[0] = (lane[0] ^ (reinterpret_cast<const QRgb*>(row)[width() - 1] & 0xFFFFFFu)) * kPrime;
    }
    return ((lane[0] * kPrime ^ lane[1]) * kPrime ^ lane[2]) * kPrime ^ lane[3];
}

void Canvas::setDrawingAtOnce(bool atOnce)
{
    impl_->carryOut();
    impl_->drawAtOnce = atOnce;
}

Canvas& mainCanvas()
{
    static Canvas canvas(1000, 750);
    return canvas;
}

namespace detail {
QImage& canvasImage(Canvas& c)
{
    c.impl().carryOut();
    return c.impl().image;
}

const TileMarks& drawnTiles(Canvas& c)
{
    c.impl().carryOut();
    return c.impl().drawn;
}

void forgetDrawnTiles(Canvas& c) { c.impl().drawn.clear(); }
} // namespace detail

} // namespace platform
