// Card faces and the card back. The corner index (rank over suit) fits into the
// 20 pixels that stay visible where cards overlap on the board and in a hand.
#include "painters.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <vector>

#include "asset_list.h"

namespace assets {
namespace {

// Draws the 52 card faces and the back. A card code splits into suit and rank; the rank then
// selects pips, an ace or a court figure, painted over a common body and between two corner
// indices. The lower corner and the lower half of a court card come from running the same code
// under a painter turned by 180 degrees, so a change to the upper one shows in both. drawCardFace
// and drawCardBack return the drawing unflattened, and paintCardAsset puts it on felt for the
// bitmap. The half-pixel offsets of the body rectangle centre its one-pixel outline on whole
// pixels.
const QRectF kBody(0.5, kCardBodyTop + 0.5, kCardWidth - 1.0, kCardBodyHeight - 1.0);

// Indexed by rank, which counts from 0 for the two: 8 is the ten, 9 to 11 are jack, queen and
// king, and 12 is the ace. The rank tests further down use the same numbers.
constexpr const char* kRankText[13] = {"2", "3", "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};

void paintBody(QPainter& p) {
    p.setPen(QPen(QColor(140, 140, 140), 1.0));
    QLinearGradient g(kBody.topLeft(), kBody.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(240, 238, 232));
    p.setBrush(g);
    p.drawRoundedRect(kBody, 5, 5);
}

void paintIndex(QPainter& p, int rank, int suit) {
    const QColor ink = suitColour(suit);
    // The ten is the one rank with two characters, so it starts from the narrow face before being
    // fitted to the 16 pixel box.
    QFont f = font(rank == 8 ? Face::SansNarrow : Face::Sans, 16, true);
    const QRectF rankBox(1.0, kCardBodyTop + 2.0, 16, 16);
    text(p, rankBox, kRankText[rank], fitted(f, kRankText[rank], 16), ink, Qt::AlignCenter);
    // The suit ends at x 3.5 + 11 = 14.5 and the rank box at 17, both inside the 20 visible
    // columns. Widening either beyond that would hide part of it in overlapped cards.
    drawSuit(p, suit, QRectF(3.5, kCardBodyTop + 19.0, 11, 12), ink);
}

// Centres of the pips, in the pip field, by rank (x: 0 left, 1 centre, 2 right;
// y: 0 top .. 6 bottom).
struct Pip { int col; int row; };
// The entry for a rank has rank + 2 pips, and there are entries for ranks 0 to 8 only, so callers
// must keep aces and court cards away from this table.
const std::array<std::vector<Pip>, 9> kPips = {{
    {{1, 0}, {1, 6}},
    {{1, 0}, {1, 3}, {1, 6}},
    {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
}};

void paintPips(QPainter& p, int rank, int suit) {
    const double colX[3] = {24.5, 32.5, 40.5};
    // Rows 0 to 6 spread over 65 pixels between these two centre lines. Row 3 falls at 13 + 65 * 3
    // / 6 = 45.5 below the body's top, the same height as the centre of the ace.
    const double top = kCardBodyTop + 13.0, bottom = kCardBodyTop + 78.0;
    const double pipW = 10.5, pipH = 11.5;
    for (const Pip& pip : kPips[rank]) {
        double row = pip.row;
        // Row 1.5 lies midway between the top pair and the middle pair, 29.25 pixels down, where
        // row 1 of the table would give about 23.8. The eight keeps rows 1 and 5.
        if (rank == 5 && pip.col == 1) row = 1.5;  // the seven's middle pip sits high
        const double cy = top + (bottom - top) * row / 6.0;
        const QRectF r(colX[pip.col] - pipW / 2, cy - pipH / 2, pipW, pipH);
        // The last argument is true for pips below the middle row. The limit just above 3 leaves
        // pips on the middle row itself drawn like the upper ones.
        drawSuit(p, suit, r, suitColour(suit), row > 3.01);
    }
}

void paintAce(QPainter& p, int suit) {
    const QRectF r(32.5 - 16, kCardBodyTop + 45.5 - 17, 32, 34);
    // Only suit 0 gets the ring. It is drawn before the large symbol and shares its centre, (32.5,
    // 45.5) from the body's top.
    if (suit == 0) {
        p.setPen(QPen(QColor(180, 150, 70), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32.5, kCardBodyTop + 45.5), 22, 22);
    }
    drawSuit(p, suit, r, suitColour(suit));
}

struct CourtColours { QColor robe; QColor trim; QColor hair; };

// Picks the colours of a figure: robe and trim follow the suit, hair follows the rank. The jack
// overrides the robe, so the jack of suit 1 wears red where its queen and king wear green.
CourtColours courtColours(int rank, int suit) {
    const QColor red(186, 30, 36), blue(34, 64, 150), green(30, 110, 60), black(40, 40, 48);
    const QColor robes[4] = {blue, green, red, red};
    const QColor trims[4] = {red, red, blue, QColor(40, 90, 170)};
    QColor hair = rank == 11 ? QColor(200, 200, 205) : rank == 10 ? QColor(196, 140, 40)
                                                                  : QColor(90, 54, 30);
    QColor robe = robes[suit];
    if (rank == 9) robe = suit >= 2 ? blue : red;  // jacks wear the other colour
    (void)black;
    return {robe, trims[suit], hair};
}

// The upper half of a court figure in a box; the lower half is its mirror.
void paintFigureHalf(QPainter& p, QRectF box, int rank, int suit) {
    const CourtColours c = courtColours(rank, suit);
    const QColor gold(226, 184, 60), skin(246, 214, 182), line(50, 30, 20);
    // X and Y turn fractions of the box into pixels, 0 being the left or top edge and 1 the right
    // or bottom. In the 28 x 39 box that paintCourt passes, X(0.5) is 18.5 + 14 = 32.5. Pen widths
    // and small dots are given in plain pixels and do not scale with the box.
    auto X = [&](double f) { return box.x() + box.width() * f; };
    auto Y = [&](double f) { return box.y() + box.height() * f; };
    p.save();
    p.setPen(QPen(line, 0.8));

    // Robe with a collar.
    QPainterPath robe;
    // The robe's lower corners lie on the bottom edge of the box and equally far from both sides,
    // 0.04 and 0.96, so the turned copy joins it without a step. Keep both properties when
    // changing the shape.
    robe.moveTo(X(0.04), Y(1.0));
    robe.lineTo(X(0.08), Y(0.78));
    robe.quadTo(X(0.5), Y(0.56), X(0.92), Y(0.78));
    robe.lineTo(X(0.96), Y(1.0));
    robe.closeSubpath();
    p.setBrush(c.robe);
    p.drawPath(robe);
    p.setBrush(c.trim);
    p.drawRect(QRectF(X(0.42), Y(0.7), box.width() * 0.16, box.height() * 0.3));
    p.setBrush(gold);
    QPainterPath collar;
    collar.moveTo(X(0.28), Y(0.7));
    collar.quadTo(X(0.5), Y(0.84), X(0.72), Y(0.7));
    collar.quadTo(X(0.5), Y(0.74), X(0.28), Y(0.7));
    p.drawPath(collar);

    // Hair behind the head (long for the queen).
    p.setBrush(c.hair);
    // The hair has to come before the head, or it would cover the face. The king's hair colour is
    // used for his beard instead.
    if (rank == 10)
        p.drawRoundedRect(QRectF(X(0.27), Y(0.26), box.width() * 0.46, box.height() * 0.5), 4, 4);
    // Head.
    p.setBrush(skin);
    p.drawEllipse(QPointF(X(0.5), Y(0.44)), box.width() * 0.16, box.height() * 0.18);
    // Beard of the king.
    if (rank == 11) {
        // The beard is the area between two curves from the same end points: the lower one sags to
        // about 0.62 of the height, the upper one to 0.51. It is painted after the head and before
        // the mouth, which lies at 0.51 and would otherwise be covered.
        p.setBrush(c.hair);
        QPainterPath beard;
        beard.moveTo(X(0.35), Y(0.46));
        beard.quadTo(X(0.5), Y(0.78), X(0.65), Y(0.46));
        beard.quadTo(X(0.5), Y(0.56), X(0.35), Y(0.46));
        p.drawPath(beard);
    }
    // Eyes and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(QPointF(X(0.44), Y(0.41)), 0.8, 0.8);
    p.drawEllipse(QPointF(X(0.56), Y(0.41)), 0.8, 0.8);
    p.setPen(QPen(QColor(170, 60, 50), 0.8));
    p.drawLine(QPointF(X(0.46), Y(0.51)), QPointF(X(0.54), Y(0.51)));
    // The eyes switched the pen off and the mouth made it red, so the dark outline is set again
    // for the headwear.
    p.setPen(QPen(line, 0.8));

    // Headwear: crown, tiara or cap.
    p.setBrush(gold);
    // The headwear comes after hair and head because its lower edge, at about 0.3, overlaps the
    // top of the head at 0.44 - 0.18 = 0.26.
    if (rank == 11) {
        QPainterPath crown;
        crown.moveTo(X(0.32), Y(0.3));
        crown.lineTo(X(0.3), Y(0.08));
        crown.lineTo(X(0.4), Y(0.2));
        crown.lineTo(X(0.5), Y(0.04));
        crown.lineTo(X(0.6), Y(0.2));
        crown.lineTo(X(0.7), Y(0.08));
        crown.lineTo(X(0.68), Y(0.3));
        crown.closeSubpath();
        p.drawPath(crown);
        p.setBrush(c.trim);
        p.drawEllipse(QPointF(X(0.5), Y(0.24)), 1.3, 1.3);
    } else if (rank == 10) {
        QPainterPath tiara;
        tiara.moveTo(X(0.34), Y(0.3));
        tiara.quadTo(X(0.5), Y(0.08), X(0.66), Y(0.3));
        tiara.quadTo(X(0.5), Y(0.22), X(0.34), Y(0.3));
        p.drawPath(tiara);
        p.setBrush(c.trim);
        p.drawEllipse(QPointF(X(0.5), Y(0.17)), 1.4, 1.4);
    } else {
        p.setBrush(c.trim);
        QPainterPath cap;
        cap.moveTo(X(0.3), Y(0.32));
        cap.quadTo(X(0.5), Y(0.06), X(0.72), Y(0.3));
        cap.closeSubpath();
        p.drawPath(cap);
        p.setPen(QPen(gold, 1.2));
        p.drawLine(QPointF(X(0.66), Y(0.22)), QPointF(X(0.86), Y(0.04)));  // feather
    }

    // What each holds: the king a sword, the queen a flower, the jack a staff.
    p.setPen(QPen(line, 0.8));
    if (rank == 11) {
        p.setPen(QPen(QColor(190, 190, 200), 1.6));
        p.drawLine(QPointF(X(0.86), Y(0.16)), QPointF(X(0.86), Y(0.92)));
        p.setPen(QPen(gold, 1.6));
        p.drawLine(QPointF(X(0.78), Y(0.78)), QPointF(X(0.94), Y(0.78)));
    } else if (rank == 10) {
        p.setPen(QPen(QColor(40, 120, 40), 1.0));
        p.drawLine(QPointF(X(0.16), Y(0.9)), QPointF(X(0.16), Y(0.5)));
        p.setPen(Qt::NoPen);
        p.setBrush(c.trim);
        p.drawEllipse(QPointF(X(0.16), Y(0.46)), 2.4, 2.4);
        p.setBrush(gold);
        p.drawEllipse(QPointF(X(0.16), Y(0.46)), 0.9, 0.9);
    } else {
        p.setPen(QPen(QColor(120, 80, 40), 1.4));
        p.drawLine(QPointF(X(0.14), Y(0.96)), QPointF(X(0.14), Y(0.1)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 210));
        QPainterPath head;
        head.moveTo(X(0.14), Y(0.0));
        head.lineTo(X(0.2), Y(0.14));
        head.lineTo(X(0.08), Y(0.14));
        head.closeSubpath();
        p.drawPath(head);
    }
    p.restore();
    // Drawn after the restore, so it gets the caller's pen and brush back, and last, so it lies
    // over the king's sword. The caller's clip and rotation still apply, which gives the turned
    // half its own symbol at the opposite side.
    drawSuit(p, suit, QRectF(X(0.74), Y(0.6) - 5, 8, 8.5), suitColour(suit));
}

void paintCourt(QPainter& p, int rank, int suit) {
    // The frame starts at x 18.5, to the right of the corner index, which ends at 17.
    const QRectF frame(18.5, kCardBodyTop + 6.5, 28, 78);
    const QColor accent = suitColour(suit);
    p.save();
    QLinearGradient bg(frame.topLeft(), frame.bottomLeft());
    bg.setColorAt(0, QColor(255, 248, 226));
    bg.setColorAt(0.5, QColor(250, 236, 200));
    bg.setColorAt(1, QColor(255, 248, 226));
    p.setPen(QPen(accent, 1.0));
    p.setBrush(bg);
    p.drawRect(frame);
    // The outline reaches half a pixel inward from the frame, so the clip is inset by that much
    // and the figures cannot paint over the border.
    p.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF upper(frame.x(), frame.y(), frame.width(), frame.height() / 2);
    paintFigureHalf(p, upper, rank, suit);
    // Moving the centre to the origin, turning and moving back sends a point to twice the centre
    // minus the point: a spot 10 pixels below the frame's top ends up 10 above its bottom. That is
    // why the second call passes the same upper box.
    p.translate(frame.center());
    p.rotate(180);
    p.translate(-frame.center());
    paintFigureHalf(p, upper, rank, suit);
    p.restore();
    p.setPen(QPen(accent.lighter(150), 0.6));
    // The dividing line covers the seam between the halves. It is drawn after the restore, without
    // the rotation and the clip.
    p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
}

}  // namespace

// code must lie in 0..51, since suit and rank index fixed tables without a check. Code 23 gives
// suit 23 / 13 = 1 and rank 23 % 13 = 10, a queen.
QImage drawCardFace(int code) {
    const int suit = code / 13, rank = code % 13;
    QImage img = blank(kCardWidth, kCardHeight);
    QPainter p(&img);
    prepare(p);
    paintBody(p);
    paintIndex(p, rank, suit);
    if (rank <= 8) paintPips(p, rank, suit);
    else if (rank == 12) paintAce(p, suit);
    else paintCourt(p, rank, suit);
    // The other corner, upside down.
    p.save();
    // The turn is about the centre of the body, not of the image, because the body starts at
    // kCardBodyTop. Turning about the image centre could put the second index off its corner.
    p.translate(kBody.center());
    p.rotate(180);
    p.translate(-kBody.center());
    paintIndex(p, rank, suit);
    p.restore();
    p.end();
    return img;
}

QImage drawCardBack() {
    QImage img = blank(kCardWidth, kCardHeight);
    QPainter p(&img);
    prepare(p);
    paintBody(p);
    // The inset leaves a pale border of the card body around the red field.
    const QRectF field = kBody.adjusted(3.5, 3.5, -3.5, -3.5);
    QLinearGradient g(field.topLeft(), field.bottomRight());
    g.setColorAt(0, QColor(150, 24, 36));
    g.setColorAt(1, QColor(96, 10, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(field, 3, 3);
    p.save();
    p.setClipRect(field);
    p.setPen(QPen(QColor(220, 120, 110, 150), 0.8));
    // Two sets of 45 degree lines, 7 pixels apart, make the lattice: each line moves sideways by
    // the height of the field. Starting at -120 lets lines that enter through the side reach the
    // lower corners, which holds while the field is less than 120 pixels high and wide. The clip
    // cuts off what runs past the field.
    for (double d = -120; d < 120; d += 7) {
        p.drawLine(QPointF(field.left() + d, field.top()),
                   QPointF(field.left() + d + field.height(), field.bottom()));
        p.drawLine(QPointF(field.right() - d, field.top()),
                   QPointF(field.right() - d - field.height(), field.bottom()));
    }
    p.restore();
    p.setPen(QPen(ink::gold, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(field.adjusted(2, 2, -2, -2), 2, 2);
    // Centre medallion.
    const QPointF c = field.center();
    // The gradient ends at radius 14 but the ellipse is 16 high from its centre, so the last two
    // pixels at the top and bottom keep the dark end colour.
    QRadialGradient rg(c, 14);
    rg.setColorAt(0, QColor(120, 14, 26));
    rg.setColorAt(1, QColor(70, 6, 16));
    p.setPen(QPen(ink::gold, 1.4));
    p.setBrush(rg);
    p.drawEllipse(c, 13, 16);
    drawSuit(p, 0, QRectF(c.x() - 8, c.y() - 9, 16, 18), ink::gold);
    p.end();
    return img;
}

// Image types 0 to 51 are the card codes themselves and 52 is the back. Other values would go to
// drawCardFace, so they must not be sent here.
QImage paintCardAsset(const AssetSpec& asset) {
    const QImage drawing = asset.imageType == 52 ? drawCardBack() : drawCardFace(asset.imageType);
    return flatten(drawing, ink::felt, true);
}

}  // namespace assets
