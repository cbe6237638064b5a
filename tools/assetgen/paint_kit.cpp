/*
 * Draws the common parts that pictures are built from and turns a finished drawing into a plain
 * RGB bitmap. A picture typically starts as a surface from blank, has its painter set up by
 * prepare, is filled through plate, button, text and drawSuit, and ends in flatten, which trades
 * alpha for a blended backdrop and a teal key colour. Those four drawing helpers save and restore
 * the painter, so the caller's pen, brush and font survive them. The font helpers take a font by
 * value and return the adjusted copy.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <algorithm>

namespace assets {

QFont font(Face face, double pixels, bool bold, bool italic) {
    // Indexed by the enum value, so the order must match Face: Sans, SansNarrow, Serif, Mono,
    // Condensed. A new face needs its entry at the same position.
    static const char* families[] = {"Liberation Sans", "Liberation Sans Narrow",
                                     "Liberation Serif", "Liberation Mono", "DejaVu Sans"};
    QFont f(families[static_cast<int>(face)]);
    if (face == Face::Condensed) f.setStretch(QFont::Condensed);
    // Rounds to the nearest whole pixel (8.68 becomes 9) and keeps at least 1, because Qt rejects
    // a pixel size of zero or less.
    f.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage flatten(const QImage& drawing, QColor backdrop, bool transparent) {
    // Undoes the premultiplication of blank's format. The blend below multiplies by alpha itself,
    // and premultiplied input would be darkened twice.
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const int br = backdrop.red(), bg = backdrop.green(), bb = backdrop.blue();
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Alpha 128 is the first value that counts as painted. Black at alpha 90 with nothing
            // else over it becomes teal in a transparent picture, but darkens the backdrop in an
            // opaque one.
            if (transparent && a < 128) {
                o[x] = qRgb(0, 128, 128);
                continue;
            }
            // Adding 127 rounds the division to nearest. White at alpha 128 over a backdrop red of
            // 14 gives (32640 + 1778 + 127) / 255 = 135; alpha 255 returns the drawing's own
            // colour and alpha 0 the backdrop's.
            int r = (qRed(in[x]) * a + br * (255 - a) + 127) / 255;
            int g = (qGreen(in[x]) * a + bg * (255 - a) + 127) / 255;
            int b = (qBlue(in[x]) * a + bb * (255 - a) + 127) / 255;
            if (r == 0 && g == 128 && b == 128) b = 129;  // keep teal for see-through only
            o[x] = qRgb(r, g, b);
        }
    }
    return out;
}

QRectF toRect(geo::Box b) { return QRectF(b.x0, b.y0, b.w(), b.h()); }

QRectF localRect(geo::Box b, geo::Point origin) { return toRect(geo::local(b, origin)); }

void plate(QPainter& p, QRectF r, QColor top, QColor bottom, double radius, QColor border,
           double borderWidth) {
    p.save();
    // A pen is centred on its outline, so insetting by half the border width keeps the whole
    // stroke inside r.
    const QRectF inner = r.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2,
                                    -borderWidth / 2);
    QLinearGradient g(inner.topLeft(), inner.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    // Width 0 needs NoPen, since Qt draws a pen of width zero as a one-pixel line.
    p.setPen(borderWidth > 0 ? QPen(border, borderWidth) : Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(inner, radius, radius);
    // Gloss on the upper half.
    QRectF gloss = inner.adjusted(borderWidth + 1, borderWidth + 0.5, -borderWidth - 1,
                                  -inner.height() / 2);
    // The gloss ends at the middle of the plate and is left out when too little remains. With a
    // border of 1, a plate 24 high has an inner height of 23 and a gloss of 23 - 1.5 - 11.5 = 10.
    if (gloss.height() > 2 && gloss.width() > 4) {
        QLinearGradient gl(gloss.topLeft(), gloss.bottomLeft());
        gl.setColorAt(0, QColor(255, 255, 255, 70));
        gl.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gl);
        p.drawRoundedRect(gloss, std::max(0.0, radius - 1), std::max(0.0, radius - 1));
    }
    p.restore();
}

void button(QPainter& p, QRectF r, QColor base, const QString& caption, const QFont& f,
            QColor ink, double radius) {
    p.save();
    // Drop shadow under the button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // Reaches 1.5 pixels below r, so callers have to leave that much room under the button or the
    // picture's edge cuts it.
    p.drawRoundedRect(r.translated(0, 1.5), radius, radius);
    plate(p, r, base.lighter(135), base.darker(125), radius, base.darker(220), 1.0);
    // The caption's shadow contrasts with its ink: dark under light lettering, light under dark
    // lettering.
    QColor shadow = ink.lightness() > 128 ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 110);
    text(p, r, caption, fitted(f, caption, r.width() - 4), ink, Qt::AlignCenter, shadow);
    p.restore();
}

void text(QPainter& p, QRectF r, const QString& s, const QFont& f, QColor ink, int align,
          QColor shadow) {
    p.save();
    p.setFont(f);
    // The default shadow colour has alpha 0, which skips the extra pass.
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(r.translated(0.8, 0.8), align, s);
    }
    p.setPen(ink);
    p.drawText(r, align, s);
    p.restore();
}

QFont fitted(QFont f, const QString& s, double width) {
    // Stops at 6 pixels even if the text is still too wide, so a fit is not guaranteed. The font
    // needs a pixel size: one set in points reports -1 and comes back unchanged.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(s) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QFont tightened(QFont f, const QString& s, double width) {
    // Tries -0.25, -0.5, -0.75 and -1.0 in turn, measuring before each step, so a caption that
    // already fits keeps its normal spacing. The spacing stays in the font when fitted measures it
    // afterwards.
    for (double spacing = -0.25; spacing >= -1.0 && QFontMetricsF(f).horizontalAdvance(s) > width;
         spacing -= 0.25)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return fitted(f, s, width);
}

// Coordinates run from 0 to 1 with y pointing down, so drawSuit can stretch the shape to a target
// rectangle. Values other than 0, 1 and 2 yield the heart.
QPainterPath suitPath(int suit) {
    QPainterPath path;
    switch (suit) {
    case 0: {  // spade: an upside-down heart with a flared stem
        path.moveTo(0.5, 0.02);
        path.cubicTo(0.62, 0.2, 1.0, 0.38, 0.98, 0.6);
        path.cubicTo(0.96, 0.8, 0.7, 0.86, 0.53, 0.7);
        path.cubicTo(0.56, 0.84, 0.62, 0.92, 0.74, 0.98);
        path.lineTo(0.26, 0.98);
        path.cubicTo(0.38, 0.92, 0.44, 0.84, 0.47, 0.7);
        path.cubicTo(0.3, 0.86, 0.04, 0.8, 0.02, 0.6);
        path.cubicTo(0.0, 0.38, 0.38, 0.2, 0.5, 0.02);
        path.closeSubpath();
        break;
    }
    case 1: {  // club: three balls and a stem
        path.setFillRule(Qt::WindingFill);
        path.addEllipse(QPointF(0.5, 0.27), 0.23, 0.23);
        path.addEllipse(QPointF(0.25, 0.6), 0.23, 0.23);
        path.addEllipse(QPointF(0.75, 0.6), 0.23, 0.23);
        path.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
        QPainterPath stem;
        stem.moveTo(0.46, 0.55);
        stem.cubicTo(0.45, 0.78, 0.38, 0.9, 0.24, 0.98);
        stem.lineTo(0.76, 0.98);
        stem.cubicTo(0.62, 0.9, 0.55, 0.78, 0.54, 0.55);
        stem.closeSubpath();
        path.addPath(stem);
        break;
    }
    case 2:  // diamond
        path.moveTo(0.5, 0.0);
        path.quadTo(0.68, 0.26, 0.9, 0.5);
        path.quadTo(0.68, 0.74, 0.5, 1.0);
        path.quadTo(0.32, 0.74, 0.1, 0.5);
        path.quadTo(0.32, 0.26, 0.5, 0.0);
        path.closeSubpath();
        break;
    default:  // heart
        path.moveTo(0.5, 0.28);
        path.cubicTo(0.5, 0.1, 0.3, 0.02, 0.17, 0.06);
        path.cubicTo(0.0, 0.12, -0.02, 0.38, 0.08, 0.52);
        path.cubicTo(0.2, 0.7, 0.42, 0.82, 0.5, 0.98);
        path.cubicTo(0.58, 0.82, 0.8, 0.7, 0.92, 0.52);
        path.cubicTo(1.02, 0.38, 1.0, 0.12, 0.83, 0.06);
        path.cubicTo(0.7, 0.02, 0.5, 0.1, 0.5, 0.28);
        path.closeSubpath();
        break;
    }
    return path;
}

void drawSuit(QPainter& p, int suit, QRectF r, QColor ink, bool upsideDown) {
    QTransform t;
    if (upsideDown) {
        // Starting from the bottom right corner with negative scales gives a half turn within the
        // same rectangle: (0, 0) lands bottom right and (1, 1) top left.
        t.translate(r.x() + r.width(), r.y() + r.height());
        t.scale(-r.width(), -r.height());
    } else {
        t.translate(r.x(), r.y());
        t.scale(r.width(), r.height());
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The path is mapped instead of the painter, so a transform the caller has set still applies
    // on top.
    p.drawPath(t.map(suitPath(suit)));
    p.restore();
}

QColor suitColour(int suit) { return suit >= 2 ? QColor(200, 20, 30) : QColor(20, 20, 24); }

// Each entry lists body, stripe and ink in that order. The default serves 2000 and also every
// unlisted value, so an unknown denomination still gets a pink chip.
ChipStyle chipStyle(int value) {
    switch (value) {
    case 500: return {QColor(104, 44, 150), QColor(236, 220, 255), Qt::white};
    case 200: return {QColor(236, 128, 20), QColor(255, 246, 220), QColor(60, 30, 0)};
    case 100: return {QColor(34, 34, 38), QColor(235, 235, 235), Qt::white};
    case 50: return {QColor(28, 84, 196), QColor(236, 244, 255), Qt::white};
    case 20: return {QColor(204, 30, 36), QColor(255, 236, 236), Qt::white};
    case 10: return {QColor(236, 236, 230), QColor(30, 90, 200), QColor(20, 40, 110)};
    case 1000: return {QColor(232, 196, 40), QColor(120, 70, 10), QColor(70, 40, 0)};
    default: return {QColor(226, 80, 160), QColor(255, 236, 248), Qt::white};
    }
}

}  // namespace assets
