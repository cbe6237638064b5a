// Shared painting tools of the asset generator: fonts, plates, buttons, text,
// suit symbols and the step that turns an antialiased drawing into a bitmap
// with a hard teal (#008080) see-through colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "geometry.h"

namespace assets {

// Faces installed with Debian's fonts-liberation and fonts-dejavu-core;
// Condensed (DejaVu Sans Condensed) keeps its shapes at the smallest sizes.
enum class Face { Sans, SansNarrow, Serif, Mono, Condensed };
QFont font(Face face, double pixels, bool bold = true, bool italic = false);

// A fresh, fully transparent drawing surface.
QImage blank(int w, int h);
// Antialiasing on, composition as usual.
void prepare(QPainter& p);

// Flattens a drawing into a plain RGB picture. Transparent pictures: pixels at
// least half covered are blended over the backdrop the picture will sit on,
// the rest become teal; no painted pixel is left exactly teal. Opaque
// pictures: everything is blended over the backdrop.
QImage flatten(const QImage& drawing, QColor backdrop, bool transparent);

QRectF toRect(geo::Box b);                       // inclusive box -> pixel rect
QRectF localRect(geo::Box b, geo::Point origin); // same, relative to a picture

// A rounded plate with a vertical gradient, a fine border and a top gloss.
void plate(QPainter& p, QRectF r, QColor top, QColor bottom, double radius,
           QColor border, double borderWidth = 1.0);
// A raised push button with its caption centred.
void button(QPainter& p, QRectF r, QColor base, const QString& caption, const QFont& f,
            QColor ink = Qt::white, double radius = 5);
// Text centred (or aligned) in a rectangle, with an optional soft shadow.
void text(QPainter& p, QRectF r, const QString& s, const QFont& f, QColor ink,
          int align = Qt::AlignCenter, QColor shadow = Qt::transparent);
// Shrinks the font until the text fits the width.
QFont fitted(QFont f, const QString& s, double width);
// Tightens the letters by up to a pixel each before shrinking the font: small
// captions keep their size.
QFont tightened(QFont f, const QString& s, double width);

// Suit symbols, 0 spades, 1 clubs, 2 diamonds, 3 hearts, in a unit square.
QPainterPath suitPath(int suit);
void drawSuit(QPainter& p, int suit, QRectF r, QColor ink, bool upsideDown = false);
QColor suitColour(int suit);

// Colours shared between pictures that sit on one another.
namespace ink {
inline const QColor felt{14, 98, 52};
inline const QColor feltDark{8, 66, 34};
inline const QColor teal{0, 128, 128};
inline const QColor displayBg{24, 32, 30};        // digit displays (digits.bmp, big digits)
inline const QColor displayInk{250, 226, 150};
inline const QColor plateBg{242, 234, 212};       // label plates (alm.bmp) under the strips
inline const QColor plateEdge{120, 96, 60};
inline const QColor gold{222, 182, 88};
inline const QColor goldDark{150, 110, 40};
inline const QColor panelTop{246, 240, 224};      // light band of the bet panel
inline const QColor panelBottom{222, 212, 186};
inline const QColor wood{92, 52, 28};
inline const QColor woodLight{140, 84, 44};
}  // namespace ink

// Chip colours by denomination (500, 200, 100, 50, 20, 10, then 1000, 2000
// for the bet panel's large buttons).
struct ChipStyle { QColor body; QColor stripe; QColor ink; };
ChipStyle chipStyle(int value);

}  // namespace assets
