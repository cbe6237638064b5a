// The human's betting controls: the raise panel of Pot Limit and No Limit with
// its lower bar and amount box, the no-more-raises cover, the Limit call and
// check buttons, the end-of-hand button and the minimum-bet notice. Every
// caption sits inside the click region of its control (geometry.h).
#include "painters.h"

#include <QLinearGradient>
#include <utility>

namespace assets {
namespace {

using namespace geo;

// Each picture of the betting controls starts as a blank image, is drawn through a QPainter and is
// flattened onto a background colour; main then checks its size and writes it as a 24-bit bitmap.
// paintBetPanelPicture picks the painter by the asset's image type. Control positions are window
// pixels from geometry.h, turned into picture pixels by subtracting the window origin of the
// picture. The lower bar and the amount box have helpers that take that origin, so the raise panel
// and the separate pictures share one drawing of them.
const QColor kCallBlue(34, 84, 170), kCheckGreen(30, 130, 60), kFoldGrey(120, 116, 110),
    kRaiseRed(186, 44, 30), kSmallButton(92, 70, 50);

// The translucent shadow goes down first, 1.5 pixels right and 2 down, so that the plate covers
// all but its right and lower rims. A caller has to leave that margin inside the picture for the
// shadow to show: the Limit buttons do, while the raise panel's frame fills its picture and the
// image edge cuts nearly all of it.
void panelFrame(QPainter& p, QRectF r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(1.5, 2), 7, 7);
    plate(p, r, ink::woodLight, ink::wood, 7, QColor(50, 26, 10), 1.2);
}

// Call (or check), fold and raise (or bet) in the bar at kLowerBarAt.
void paintLowerBar(QPainter& p, QPointF origin, bool somethingToCall) {
    p.save();
    // After this shift the code below draws in window pixels. origin is the window place of the
    // picture's top left corner: with kBetPanelAt the bar's top lands on picture row 326 - 176 =
    // 150, with kLowerBarAt on row 0.
    p.translate(-origin);
    // 186 columns from x 151 end at x 336, just before the amount box at 337, and 46 rows from 326
    // end at 371, the last row of the raise panel. The lowerBar picture has the same 186 x 46
    // size, so change them together.
    const QRectF bar(kLowerBarAt.x, kLowerBarAt.y, 186, 46);
    plate(p, bar.adjusted(0.5, 0, -0.5, -0.5), ink::panelTop, ink::panelBottom, 4,
          ink::plateEdge, 1.0);
    const QFont f = font(Face::Sans, 13, true);
    button(p, toRect(kCallOrCheck).adjusted(3, 1.5, -1, -1.5), somethingToCall ? kCallBlue : kCheckGreen,
           somethingToCall ? "Call" : "Check", f);
    button(p, toRect(kFold).adjusted(3, 1.5, -1, -3.5), kFoldGrey, "Fold", f);
    button(p, toRect(kRaiseOk).adjusted(0.5, 0.5, -0.5, -0.5), kRaiseRed,
           somethingToCall ? "Raise" : "Bet", font(Face::Sans, 12, true));
    p.restore();
}

void paintAmountBox(QPainter& p, QPointF origin) {
    const QRectF box = toRect(kAmountBox).translated(-origin);
    plate(p, box.adjusted(0.5, 0.5, -0.5, -0.5), ink::displayBg.lighter(130), ink::displayBg, 3,
          ink::gold, 1.0);
    // The caption stops 3 pixels short of the place of the amount text: it is 393 - 337 - 6 = 50
    // wide and starts 3 pixels inside the box, so it ends at window x 390.
    const QRectF caption(box.left() + 3, box.top(), kAmountText.x - kAmountBox.x0 - 6, box.height());
    text(p, caption, "Amount", font(Face::SansNarrow, 11, true), QColor(190, 180, 150),
         Qt::AlignCenter);
}

QImage betPanel() {
    const QPointF o(kBetPanelAt.x, kBetPanelAt.y);
    // 290 x 196 from (151, 176) covers window x 151..440 and y 176..371, which takes in the lower
    // bar and the amount box.
    QImage img = blank(290, 196);
    QPainter p(&img);
    prepare(p);
    // The frame is the bottom layer. What follows is painted over it, so the order from here on
    // matters.
    panelFrame(p, QRectF(0.5, 0.5, 289, 195));

    // Top band: the slider row with its range captions, the multiples and the
    // pot and all-in buttons.
    const QRectF band(2.5, 1.5, 285, 27);
    plate(p, band, ink::panelTop, ink::panelBottom, 4, ink::plateEdge, 0.8);
    // The quick-size bar itself is the slider control laid over the band, with
    // its own groove; the band stays clear under it, so the quick amounts the
    // game writes below the groove read clean.
    const QFont small = font(Face::SansNarrow, 10, true);
    // The multiples' buttons are narrow: their captions get the whole face of
    // the button, in one size for the three.
    QFont multiples = font(Face::Condensed, 10, true);
    // Each result is the starting font of the next call, so the size that comes out of the loop
    // has been through all three captions. The width is that of the narrowest button, x2: 12 - 1 =
    // 11 pixels, against 15 and 17 for the other two.
    for (const char* caption : {"x2", "x4", "x8"}) multiples = fitted(multiples, caption, kTimesTwo.w() - 1);
    const std::pair<Box, const char*> timesButtons[3] = {
        {kTimesTwo, "x2"}, {kTimesFour, "x4"}, {kTimesEight, "x8"}};
    for (const auto& [box, caption] : timesButtons) {
        const QRectF r = localRect(box, kBetPanelAt).adjusted(0.5, 0.5, -0.5, -0.5);
        // The button is drawn with an empty caption because the text comes separately on the next
        // line, in the shared font and in a box one pixel wider on both sides than the face.
        button(p, r, kSmallButton, "", small, Qt::white, 3);
        text(p, r.adjusted(-1, 0, 1, 0), caption, multiples, Qt::white, Qt::AlignCenter, QColor(0, 0, 0, 150));
    }
    button(p, localRect(kPotButton, kBetPanelAt).adjusted(0.5, 0.5, -0.5, -0.5), QColor(40, 100, 60), "Pot", small, Qt::white, 3);
    button(p, localRect(kAllInButton, kBetPanelAt).adjusted(0.5, 0.5, -0.5, -0.5), kRaiseRed, "All in", small, Qt::white, 3);

    // Body: eight chips that add their value to the raise.
    const QRectF body(3.5, 30.5, 283, kChipRows[2] - kBetPanelAt.y - 31.0);
    QLinearGradient bg(body.topLeft(), body.bottomLeft());
    bg.setColorAt(0, ink::felt.darker(115));
    bg.setColorAt(1, ink::feltDark);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    p.setBrush(bg);
    p.drawRoundedRect(body, 4, 4);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col) {
            // kChipColumns and kChipRows hold one edge more than there are cells, so the entry at
            // col + 1 or row + 1 closes the last cell too. The first cell is 52 x 60 from window
            // (169, 215), which puts the centre of the 10 chip at picture (44, 69).
            const QRectF cell(kChipColumns[col] - o.x(), kChipRows[row] - o.y(),
                              kChipColumns[col + 1] - kChipColumns[col],
                              kChipRows[row + 1] - kChipRows[row]);
            const QImage chip = drawChipTop(kChipValues[row][col], 40);
            p.drawImage(QPointF(cell.center().x() - chip.width() / 2.0,
                                cell.center().y() - chip.height() / 2.0),
                        chip);
        }
    text(p, QRectF(body.left() + 2, body.top() + 1, 60, 10), "add chips",
         font(Face::SansNarrow, 9, false, true), QColor(200, 230, 200, 200), Qt::AlignLeft | Qt::AlignTop);

    // Lower row: actions, the amount box and reset.
    paintLowerBar(p, o, true);
    // The backing plate for the amount box and Reset is 104.5 x 46 from picture (185.5, 147.5), so
    // it reaches the right edge at 290. It has to be painted before both of them, or it would hide
    // them.
    const QRectF right(kAmountBox.x0 - o.x() - 0.5, kAmountBox.y0 - o.y() - 0.5,
                       kAmountBox.w() + 0.5, kResetButton.y1 - kAmountBox.y0 + 5.0);
    plate(p, right, ink::panelTop, ink::panelBottom, 4, ink::plateEdge, 1.0);
    paintAmountBox(p, o);
    button(p, localRect(kResetButton, kBetPanelAt).adjusted(2, 1.5, -2, -1), QColor(110, 100, 90),
           "Reset", font(Face::Sans, 11, true), Qt::white, 4);
    // The painter is ended by hand because its destructor would run only after flatten had already
    // read the image.
    p.end();
    return flatten(img, ink::felt, true);
}

// Paints the bar on its own, as Call and Raise or as Check and Bet. The raise panel has the Call
// and Raise form built in, so the other wording exists only as a separate picture.
QImage lowerBar(bool somethingToCall) {
    QImage img = blank(186, 46);
    QPainter p(&img);
    prepare(p);
    paintLowerBar(p, QPointF(kLowerBarAt.x, kLowerBarAt.y), somethingToCall);
    p.end();
    // The background colour here is the lower colour of the panel plates, not felt, because the
    // bar's place lies within the raise panel. amountBox does the same.
    return flatten(img, ink::panelBottom, true);
}

QImage amountBox() {
    QImage img = blank(kAmountBox.w(), kAmountBox.h());
    QPainter p(&img);
    prepare(p);
    paintAmountBox(p, QPointF(kAmountBox.x0, kAmountBox.y0));
    p.end();
    return flatten(img, ink::panelBottom, true);
}

QImage noMoreRaises() {
    // 134 rows from window row 190 end at 323, just above the amount box at 324 and the lower bar
    // at 326. The cover therefore leaves the call and fold buttons in view, which its last caption
    // relies on.
    QImage img = blank(290, 134);
    QPainter p(&img);
    prepare(p);
    const QRectF r(2.5, 0.5, 285, 133);
    plate(p, r, QColor(110, 24, 30), QColor(60, 10, 16), 6, ink::gold, 1.5);
    p.setPen(QPen(QColor(226, 182, 88, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 4, 4);
    text(p, QRectF(r.left(), r.top() + 30, r.width(), 34), "No more raises",
         font(Face::Serif, 26, true), ink::gold, Qt::AlignCenter, QColor(0, 0, 0, 180));
    text(p, QRectF(r.left(), r.top() + 72, r.width(), 22), "The betting is capped for this round",
         font(Face::Sans, 12, false), QColor(240, 220, 200), Qt::AlignCenter);
    text(p, QRectF(r.left(), r.top() + 94, r.width(), 22), "Call, check or fold below",
         font(Face::Sans, 12, false), QColor(240, 220, 200), Qt::AlignCenter);
    p.end();
    return flatten(img, ink::felt, true);
}

QImage limitButtons(bool somethingToCall) {
    const Point o = kLimitButtonsAt;
    QImage img = blank(168, 158);
    QPainter p(&img);
    prepare(p);
    // The frame follows the three click boxes with a margin of about 7 pixels: x starts at 281 -
    // 250 - 7.5 = 23.5 and the width is 106 + 15 = 121. It starts at row 4.5, which leaves room
    // for the heading above the buttons, whose boxes begin at row 221 - 200 = 21.
    const QRectF frame(kLimitCall.x0 - o.x - 7.5, 4.5, kLimitRaise.x1 - kLimitCall.x0 + 15.0,
                       kLimitFold.y1 - o.y + 2.0);
    panelFrame(p, frame);
    text(p, QRectF(frame.left(), frame.top() + 1, frame.width(), 15), "Your move",
         font(Face::Sans, 11, true), ink::gold, Qt::AlignCenter, QColor(0, 0, 0, 160));
    const QFont f = font(Face::Sans, 14, true);
    // The call and raise boxes touch, at x 335 and 336, so the inset of 2 on each makes the gap
    // that is seen between the faces. The click regions themselves have no gap.
    button(p, localRect(kLimitCall, o).adjusted(2, 2, -2, -2), somethingToCall ? kCallBlue : kCheckGreen,
           somethingToCall ? "Call" : "Check", f);
    button(p, localRect(kLimitRaise, o).adjusted(2, 2, -2, -2), kRaiseRed,
           somethingToCall ? "Raise" : "Bet", f);
    button(p, localRect(kLimitFold, o).adjusted(2, 2, -2, -3), kFoldGrey, "Fold", f);
    p.end();
    return flatten(img, ink::felt, true);
}

QImage nextHandButton() {
    QImage img = blank(255, 143);
    QPainter p(&img);
    prepare(p);
    // The click box ends on row 318 - 176 = 142, the last row of the picture. The larger inset at
    // the bottom keeps the shadow, which is moved 2 pixels down, inside the image.
    const QRectF r = localRect(kNextHand, kNextHandAt).adjusted(1, 1, -1, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(1.5, 2), 10, 10);
    plate(p, r, QColor(250, 214, 110), QColor(196, 140, 40), 10, QColor(110, 70, 10), 1.4);
    p.setPen(QPen(QColor(255, 245, 210, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 8, 8);
    text(p, QRectF(r.left(), r.top() + 8, r.width(), 30), "Next hand", font(Face::Serif, 27, true),
         QColor(70, 36, 0), Qt::AlignCenter, QColor(255, 240, 200, 160));
    text(p, QRectF(r.left(), r.top() + 40, r.width(), 18), "click to deal",
         font(Face::Sans, 12, false, true), QColor(100, 60, 10), Qt::AlignCenter);
    p.end();
    return flatten(img, ink::felt, true);
}

QImage minimumBet() {
    QImage img = blank(229, 33);
    QPainter p(&img);
    prepare(p);
    plate(p, QRectF(0.5, 0.5, 228, 32), QColor(255, 250, 236), QColor(236, 226, 200), 5,
          QColor(128, 0, 128), 1.2);
    // The caption box ends at column 122, and the rest of the 229 columns stays empty plate.
    text(p, QRectF(6, 0, 116, 33), "Minimum bet:", font(Face::Serif, 17, true), QColor(110, 0, 20),
         Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    return flatten(img, ink::felt, true);
}

}  // namespace

// An image type without a case falls to the minimum-bet notice and gives no error here. For a new
// picture, add its case; otherwise main reports a mismatch only if the expected size differs from
// 229 x 33.
QImage paintBetPanelPicture(const AssetSpec& asset) {
    switch (asset.imageType) {
    case 770: return betPanel();
    case 728: return lowerBar(true);
    case 764: return lowerBar(false);
    case 734: return amountBox();
    case 751: return noMoreRaises();
    case 763: return limitButtons(true);
    case 769: return limitButtons(false);
    case 762: return nextHandButton();
    default: return minimumBet();
    }
}

}  // namespace assets
