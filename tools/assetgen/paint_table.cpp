// Pictures of the table itself: plates under labels and numbers, the money
// plates, the speed gauge frame, the sound icons, the structure labels, the
// player-count buttons and the notices shown in the middle of the table.
#include "painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace assets {
namespace {

using namespace geo;

// Shared by the strip that moneyPlate paints and the ground of moneyCaption, so that a caption
// laid on the strip shows no edge. Change the colour here, not in one of them.
const QColor kCaptionStrip(58, 40, 26);  // under "pot.bmp" and "amoun.bmp"

// Closes the painter before the image is flattened, so nothing can be drawn through p afterwards.
// The defaults give a see-through picture whose backdrop is the felt colour; an opaque picture has
// to pass both arguments, as moneyCaption does.
QImage finish(QImage& img, QPainter& p, bool transparent = true, QColor backdrop = ink::felt) {
    p.end();
    return flatten(img, backdrop, transparent);
}

// Lays the shadow first, so that the plate covers all but its right and lower rim. The shadow
// reaches 1 pixel further right and 1.5 further down than r, and callers leave that room: the
// money plate ends at 76.5 and its shadow at 78, the full height of that picture.
void darkPlate(QPainter& p, QRectF r, double radius = 5) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(r.translated(1, 1.5), radius, radius);
    plate(p, r, QColor(46, 52, 48), QColor(20, 24, 22), radius, ink::goldDark, 1.0);
}

// The loudspeaker disc stands in the left 36 columns of its picture: on wide
// screens the game draws it 45 pixels from the window's right edge, which
// the window frame narrows further.
QImage soundIcon(bool on) {
    QImage img = blank(40, 40);
    QPainter p(&img);
    prepare(p);
    // The last transform acts first: the disc's centre (20, 19.5) moves to the origin, is scaled,
    // then lands at (17.5, 19.5). The radius of 18 becomes 16.4, so the outline ends near column
    // 34.5 and the shadow near 34.6, inside the 36 columns. Everything below is drawn in the
    // unscaled coordinates.
    p.translate(17.5, 19.5);
    p.scale(16.4 / 18, 16.4 / 18);
    p.translate(-20, -19.5);
    const QPointF c(20, 19.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(0.8, 1.4), 18, 18);
    // The highlight sits up and to the left of the centre. The farthest point of the rim is about
    // 7.8 + 18 = 25.8 away from it, so a radius of 26 just spreads the gradient over the whole
    // disc.
    QRadialGradient g(c - QPointF(5, 6), 26);
    g.setColorAt(0, QColor(70, 80, 76));
    g.setColorAt(1, QColor(18, 22, 20));
    p.setBrush(g);
    p.setPen(QPen(ink::gold, 1.2));
    p.drawEllipse(c, 18, 18);
    // Loudspeaker.
    QPainterPath sp;
    sp.moveTo(9, 16);
    sp.lineTo(14, 16);
    sp.lineTo(21, 10);
    sp.lineTo(21, 29);
    sp.lineTo(14, 23);
    sp.lineTo(9, 23);
    sp.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(on ? QColor(245, 240, 225) : QColor(150, 150, 150));
    p.drawPath(sp);
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.setPen(QPen(QColor(120, 220, 120), 2.0, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at -50 degrees and sweeping 100 opens both waves evenly to the right; both
        // boxes are centred on y 19.5, the middle of the loudspeaker.
        p.drawArc(QRectF(17, 13, 10, 13), -50 * 16, 100 * 16);
        p.drawArc(QRectF(15, 9, 18, 21), -50 * 16, 100 * 16);
    } else {
        p.setPen(QPen(QColor(230, 50, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 14), QPointF(32, 25));
        p.drawLine(QPointF(32, 14), QPointF(24, 25));
    }
    return finish(img, p);
}

// One player-count button; the game writes the count from the digit strip
// into its display.
QImage playerCountButton() {
    QImage img = blank(40, 30);
    QPainter p(&img);
    prepare(p);
    plate(p, QRectF(0.5, 0.5, 39, 28), QColor(90, 110, 130), QColor(40, 54, 70), 5,
          QColor(16, 24, 34), 1.0);
    // The display is placed from the digits' position in geo, with 4 pixels to the left and 3
    // above, so it follows when that position moves. Its size is fixed and does not grow with more
    // digits.
    const QRectF display(kPlayerButtonDigits.x - 4, kPlayerButtonDigits.y - 3, 22, 18);
    p.setPen(QPen(ink::goldDark, 1.0));
    p.setBrush(ink::displayBg);
    // A one-pixel pen straddles its path, so the inset of half a pixel puts the outline on whole
    // pixels and keeps it sharp and inside the box.
    p.drawRect(display.adjusted(0.5, 0.5, -0.5, -0.5));
    // A little figure for "players".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 220));
    p.drawEllipse(QPointF(8.5, 10), 2.6, 2.6);
    p.drawChord(QRectF(3.5, 13.5, 10, 9), 0, 180 * 16);
    return finish(img, p);
}

QImage playersCaption() {
    QImage img = blank(14, 64);
    QPainter p(&img);
    prepare(p);
    plate(p, QRectF(0.5, 0.5, 13, 63), QColor(60, 70, 66), QColor(24, 28, 26), 4, ink::goldDark, 0.8);
    // After the quarter turn, x runs up the picture and y runs to the right. The text box
    // therefore covers rows 60 up to 4 and columns 2.5 to 12.5, and the word reads from bottom to
    // top.
    p.translate(10.5, 60);
    p.rotate(-90);
    text(p, QRectF(0, -8, 56, 10), "PLAYERS", font(Face::SansNarrow, 9, true), ink::gold,
         Qt::AlignCenter);
    return finish(img, p);
}

QImage structureLabels() {
    QImage img = blank(110, 132);
    QPainter p(&img);
    prepare(p);
    darkPlate(p, QRectF(0.5, 0.5, 108, 130), 6);
    text(p, QRectF(0, 3, 110, 16), "BETTING", font(Face::Sans, 11, true), ink::gold,
         Qt::AlignCenter);
    const char* names[3] = {"Limit", "Pot Limit", "No Limit"};
    for (int k = 0; k < 3; ++k) {
        // The labels' places come from geo, taken relative to this picture's own place, and k
        // indexes both the names and the rectangles. The order of the names must therefore match
        // kStructureLabel.
        const QRectF r = localRect(kStructureLabel[k], kStructureAt);
        plate(p, r.adjusted(0.5, 0.5, -0.5, -0.5), QColor(250, 246, 232), QColor(214, 204, 180), 3,
              QColor(90, 70, 40), 0.8);
        text(p, r, names[k], fitted(font(Face::Sans, 12, true), names[k], r.width() - 4),
             QColor(40, 24, 10), Qt::AlignCenter);
    }
    return finish(img, p);
}

QImage labelPlate() {
    // Flat inside: action labels and digits are copied onto it opaque.
    QImage img = blank(88, 20);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(ink::plateEdge, 1.0));
    // This is the ground colour of the action labels and of digit strips 772 and 7720. A different
    // brush or a gradient here would make their opaque cells stand out as rectangles.
    p.setBrush(ink::plateBg);
    p.drawRoundedRect(QRectF(0.5, 0.5, 87, 19), 4, 4);
    return finish(img, p);
}

QImage moneyBox() {
    QImage img = blank(60, 28);
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(1.5, 2, 58, 26), 5, 5);
    p.setPen(QPen(ink::gold, 1.2));
    // Digit strips 771 and 773 are filled with this same colour, so it has to stay flat and equal
    // to theirs.
    p.setBrush(ink::displayBg);
    p.drawRoundedRect(QRectF(0.6, 0.6, 58, 25.8), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
    p.drawLine(QPointF(4, 2.5), QPointF(55, 2.5));
    return finish(img, p);
}

QImage moneyPlate() {
    QImage img = blank(148, 78);
    QPainter p(&img);
    prepare(p);
    darkPlate(p, QRectF(0.5, 0.5, 146, 76), 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kCaptionStrip);
    p.drawRoundedRect(QRectF(38, 18, 82, 24), 3, 3);
    p.setPen(QPen(ink::goldDark, 1.0));
    p.setBrush(ink::displayBg);
    // Here the outline is moved outwards by half a pixel, unlike the insets elsewhere: it lies
    // just around the digits' rectangle and leaves all of it in the display colour.
    p.drawRect(localRect(kPotDigits, kPotPlateAt).adjusted(-0.5, -0.5, 0.5, 0.5));
    // Chips left and right of the display.
    const QImage a = drawChip(500, 1.0), b = drawChip(100, 1.0);
    // On each side the chip at 46 goes down first and the one at 42 after it, so that the higher
    // chip overlaps the lower and the pair looks stacked.
    p.drawImage(QPointF(13, 46), a);
    p.drawImage(QPointF(15, 42), b);
    p.drawImage(QPointF(119, 46), drawChip(50, 1.0));
    p.drawImage(QPointF(117, 42), drawChip(20, 1.0));
    return finish(img, p);
}

QImage moneyCaption(const char* caption, int w) {
    QImage img(w, 17, QImage::Format_ARGB32_Premultiplied);
    // Filled with the strip's colour instead of starting blank, since this picture is opaque and
    // its text edges must blend into that brown. Only the width comes from the asset; the height
    // is fixed at 17.
    img.fill(kCaptionStrip);
    QPainter p(&img);
    prepare(p);
    text(p, QRectF(0, 0, w, 17), caption, fitted(font(Face::Sans, 12, true), caption, w - 2),
         ink::gold, Qt::AlignCenter);
    return finish(img, p, false, kCaptionStrip);
}

QImage winnerMark() {
    QImage img = blank(84, 18);
    QPainter p(&img);
    prepare(p);
    QPainterPath ribbon;
    // The outline runs clockwise from the top left. At half height, y 9, both ends cut in by 5.5
    // pixels, from 83.5 to 78 and from 0.5 to 6, which makes the ribbon's notches.
    ribbon.moveTo(0.5, 1);
    ribbon.lineTo(83.5, 1);
    ribbon.lineTo(78, 9);
    ribbon.lineTo(83.5, 17);
    ribbon.lineTo(0.5, 17);
    ribbon.lineTo(6, 9);
    ribbon.closeSubpath();
    QLinearGradient g(0, 1, 0, 17);
    g.setColorAt(0, QColor(220, 40, 40));
    g.setColorAt(1, QColor(140, 10, 16));
    p.setPen(QPen(ink::gold, 1.0));
    p.setBrush(g);
    p.drawPath(ribbon);
    text(p, QRectF(0, 1, 84, 16), "WINNER", font(Face::Sans, 11, true), QColor(255, 230, 140),
         Qt::AlignCenter, QColor(0, 0, 0, 160));
    return finish(img, p);
}

QImage transferNotice() {
    QImage img = blank(184, 32);
    QPainter p(&img);
    prepare(p);
    plate(p, QRectF(0.5, 0.5, 183, 31), QColor(255, 250, 236), QColor(232, 222, 196), 5,
          QColor(128, 0, 0), 1.2);
    // An arrow in the free space before the texts' leading blanks end.
    p.setPen(QPen(QColor(128, 0, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Three separate strokes meet at (22, 16), half way down the picture. The round caps close the
    // joint and carry the tip to column 23, one pixel past the end point.
    p.drawLine(QPointF(8, 16), QPointF(22, 16));
    p.drawLine(QPointF(17, 11), QPointF(22, 16));
    p.drawLine(QPointF(17, 21), QPointF(22, 16));
    return finish(img, p);
}

QImage streetPicture(const char* title, const char* subtitle, int cards) {
    QImage img = blank(172, 84);
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(2, 3, 169, 80), 10, 10);
    plate(p, QRectF(0.5, 0.5, 169, 80), QColor(30, 80, 50), QColor(10, 40, 24), 10, ink::gold, 1.6);
    p.setPen(QPen(QColor(226, 182, 88, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, 161, 72), 7, 7);
    text(p, QRectF(0, 5, 170, 42), title, font(Face::Serif, 36, true), ink::gold, Qt::AlignCenter,
         QColor(0, 0, 0, 200));
    // Small card backs, one per board card shown after this street.
    const double w = 9, gap = 3, total = cards * w + (cards - 1) * gap;
    for (int k = 0; k < cards; ++k) {
        // The row is centred on 85, the middle of the plate. Three cards take 27 + 6 = 33 pixels
        // and start at 68.5, 80.5 and 92.5; five take 57 and start at 56.5.
        const QRectF c(85 - total / 2 + k * (w + gap), 48, w, 12);
        p.setPen(QPen(QColor(255, 255, 255), 0.8));
        // Only the last card is light, the others are red: for the turn, cards 0 to 2 are red and
        // card 3 is light.
        p.setBrush(k == cards - 1 ? QColor(250, 248, 240) : QColor(150, 24, 36));
        p.drawRoundedRect(c, 1.5, 1.5);
    }
    text(p, QRectF(0, 63, 170, 13), subtitle, font(Face::Sans, 10, false, true),
         QColor(220, 230, 210), Qt::AlignCenter);
    return finish(img, p);
}

QImage gaugeFrame() {
    QImage img = blank(44, 157);
    QPainter p(&img);
    prepare(p);
    darkPlate(p, QRectF(0.5, 0.5, 42, 155), 6);
    const QRectF slot = localRect(kGaugeSlot, kGaugeAt);
    p.setPen(QPen(ink::goldDark, 1.0));
    p.setBrush(QColor(8, 12, 10));
    p.drawRect(slot.adjusted(0.5, 0.5, -0.5, -0.5));
    // Ticks beside the bar.
    p.setPen(QPen(QColor(200, 190, 150), 0.8));
    for (int k = 0; k <= 10; ++k) {
        // Eleven ticks divide the slot evenly, from 2 pixels below its top to 2 above its bottom.
        // Ticks 0, 5 and 10 are 5 pixels long, the others 2.5.
        const double y = slot.top() + 2 + k * (slot.height() - 4) / 10.0;
        p.drawLine(QPointF(slot.right() + 2, y), QPointF(slot.right() + (k % 5 == 0 ? 7 : 4.5), y));
    }
    // The turn is for the word alone. Without the matching restore the two arrow buttons below
    // would be drawn sideways and out of place.
    p.save();
    p.translate(12, slot.center().y());
    p.rotate(-90);
    text(p, QRectF(-40, -6, 80, 12), "SPEED", font(Face::SansNarrow, 10, true), ink::gold,
         Qt::AlignCenter);
    p.restore();
    auto arrowButton = [&](QRectF r, bool up) {
        plate(p, r, QColor(120, 140, 120), QColor(50, 66, 52), 4, QColor(16, 24, 18), 1.0);
        QPainterPath tri;
        // The triangle is centred 6.5 pixels from the button's left edge and spans 3 to 10, so the
        // word's box can begin at 10.5 without touching it.
        const double cx = r.left() + 6.5, cy = r.center().y();
        if (up) {
            tri.moveTo(cx, cy - 3.5);
            tri.lineTo(cx + 3.5, cy + 3);
            tri.lineTo(cx - 3.5, cy + 3);
        } else {
            tri.moveTo(cx, cy + 3.5);
            tri.lineTo(cx + 3.5, cy - 3);
            tri.lineTo(cx - 3.5, cy - 3);
        }
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 180));
        p.drawPath(tri);
        const char* word = up ? "FAST" : "SLOW";
        text(p, QRectF(r.left() + 10.5, r.top(), r.width() - 11.5, r.height()), word,
             fitted(font(Face::SansNarrow, 9, true), word, r.width() - 12.5), Qt::white,
             Qt::AlignCenter, QColor(0, 0, 0, 140));
    };
    arrowButton(localRect(kSpeedUp, kGaugeAt).adjusted(0.5, 0.5, -0.5, -0.5), true);
    arrowButton(localRect(kSpeedDown, kGaugeAt).adjusted(0.5, 0.5, -0.5, -0.5), false);
    return finish(img, p);
}

QImage noticePlate(int w, int h, QColor top, QColor bottom, const char* title, const char* line1,
                   const char* line2, QColor titleInk) {
    QImage img = blank(w, h);
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow ends half a pixel inside the picture, at w - 0.5 and h - 0.5, while the plate
    // ends at w - 2 and h - 3. The inner gold line keeps 4 pixels from the plate's edge on all
    // four sides, so these offsets belong together.
    p.drawRoundedRect(QRectF(2, 3, w - 2.5, h - 3.5), 9, 9);
    plate(p, QRectF(0.5, 0.5, w - 2.5, h - 3.5), top, bottom, 9, ink::gold, 1.6);
    p.setPen(QPen(QColor(226, 182, 88, 110), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, w - 10.5, h - 11.5), 6, 6);
    const double titleH = h * 0.42;
    text(p, QRectF(0, h * 0.1, w - 2, titleH), title,
         fitted(font(Face::Serif, titleH * 0.82, true), title, w - 16), titleInk, Qt::AlignCenter,
         QColor(0, 0, 0, 190));
    // The size grows with the height up to a limit: h = 80 gives 11.2, and from about 93 on it
    // stays at 13. Each line is then fitted to the width separately.
    const QFont small = font(Face::Sans, std::min(13.0, h * 0.14), false);
    text(p, QRectF(0, h * 0.54, w - 2, h * 0.18), line1, fitted(small, line1, w - 14),
         QColor(245, 235, 215), Qt::AlignCenter);
    text(p, QRectF(0, h * 0.71, w - 2, h * 0.18), line2, fitted(small, line2, w - 14),
         QColor(245, 235, 215), Qt::AlignCenter);
    return finish(img, p);
}

}  // namespace

// Picks the painter by image type. Only the notices and the two money captions take a size from
// the asset; the other painters called here use fixed sizes, so a new size in the asset list must
// be repeated in the painter.
QImage paintTablePicture(const AssetSpec& asset) {
    switch (asset.imageType) {
    case 110: return soundIcon(true);
    case 111: return soundIcon(false);
    case 731: return playerCountButton();
    case 732: return playersCaption();
    case 738: return structureLabels();
    case 740:
        return noticePlate(asset.width, asset.height, QColor(130, 30, 34), QColor(70, 10, 16), "Sorry",
                           "You are out of chips.", "New stakes for all.", ink::gold);
    case 741:
        return noticePlate(asset.width, asset.height, QColor(40, 100, 60), QColor(14, 50, 28),
                           "You win!", "Every chip at the table", "is yours.", ink::gold);
    case 745: return labelPlate();
    case 746: return moneyBox();
    case 753: return moneyCaption("POT", asset.width);
    case 754: return moneyCaption("TO CALL", asset.width);
    case 755: return winnerMark();
    case 756: return paintDealerButton();
    case 757: return transferNotice();
    case 758: return streetPicture("FLOP", "three cards", 3);
    case 759: return streetPicture("TURN", "the fourth card", 4);
    case 760: return streetPicture("RIVER", "the last card", 5);
    case 765: return gaugeFrame();
    case 766: return moneyPlate();
    // Any number without a case ends here, so a new table picture that is not given its own case
    // comes out as the farewell notice instead of failing.
    default:
        return noticePlate(asset.width, asset.height, QColor(30, 80, 50), QColor(10, 40, 24),
                           "Good game!", "Thank you for playing", "Quorvel Texas Holdem Poker",
                           ink::gold);
    }
}

}  // namespace assets
