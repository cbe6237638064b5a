// The start screen (start picture, table-size selector and its highlights)
// and the options screen's tiles and OK button.
#include "painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace assets {
namespace {

using namespace geo;

// Base of the PLAY, OK and Close buttons, which derive their gradients from it with lighter(140)
// and darker(130); changing it recolours all three.
const QColor kPlayGreen(40, 150, 70);

// Layers a shadow, a wood plate and a felt field inset by 7 pixels, which leaves the wood visible
// as a frame. The shadow is shifted 2 right and 3 down, so r must end that far inside the picture.
void woodPanel(QPainter& p, QRectF r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(2, 3), 12, 12);
    plate(p, r, ink::woodLight, ink::wood, 12, QColor(40, 20, 8), 1.5);
    const QRectF inner = r.adjusted(7, 7, -7, -7);
    QRadialGradient g(inner.center(), inner.width() * 0.7);
    g.setColorAt(0, ink::felt.lighter(115));
    g.setColorAt(1, ink::feltDark);
    p.setPen(QPen(ink::gold, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(inner, 8, 8);
}

// Draws both states with the same font, radius and caption and varies only the colours. The strip
// uses the plain state and sizeHighlight the chosen one, so the lettering stays in place when one
// replaces the other.
void sizeButton(QPainter& p, QRectF r, int players, bool chosen) {
    const QString caption = QString::number(players) + " players";
    if (chosen)
        button(p, r, QColor(224, 176, 60), caption, font(Face::Sans, 13, true), QColor(50, 26, 0), 6);
    else
        button(p, r, QColor(30, 70, 44), caption, font(Face::Sans, 13, true), QColor(236, 230, 210), 6);
}

QImage tableSizeStrip() {
    QImage img = blank(658, 54);
    QPainter p(&img);
    prepare(p);
    // The button boxes share the coordinate system of the strip's own position; subtracting that
    // position makes them relative to this picture.
    const QPointF o(kTableSizeStripAt.x, kTableSizeStripAt.y);
    const QRectF caption(229, 1, 200, 21);
    plate(p, caption, QColor(46, 52, 48), QColor(20, 24, 22), 6, ink::goldDark, 1.0);
    text(p, caption, "Players at the table", font(Face::Sans, 13, true), ink::gold, Qt::AlignCenter);
    // The 1.5 taken off the bottom equals the drop of the button's shadow, which therefore ends at
    // the lower edge of the box.
    for (const SizeChoice& c : kSizeChoices)
        sizeButton(p, toRect(c.button).translated(-o).adjusted(0.5, 0.5, -0.5, -1.5), c.players, false);
    p.end();
    return flatten(img, ink::felt, true);
}

// Looks up the choice by player count and paints its button in the chosen colours, relative to
// where the highlight is placed. A count that is not in kSizeChoices yields a null image.
QImage sizeHighlight(int players, int width) {
    for (const SizeChoice& c : kSizeChoices) {
        if (c.players != players) continue;
        // Uses the same insets as tableSizeStrip. They must change together, or the highlight no
        // longer lines up with the button it covers.
        const QRectF r = localRect(c.button, c.highlightAt).adjusted(0.5, 0.5, -0.5, -1.5);
        QImage img = blank(width, 26);
        QPainter p(&img);
        prepare(p);
        sizeButton(p, r, players, true);
        p.end();
        return flatten(img, ink::felt, true);
    }
    return {};
}

// Paints the cards from left to right, each over the one before, so the ace ends up on top.
void cardFan(QPainter& p, QPointF pivot) {
    const int codes[5] = {8, 9, 10, 11, 12};  // ten to ace of spades
    for (int k = 0; k < 5; ++k) {
        const QImage card = drawCardFace(codes[k]);
        p.save();
        // The last transform set acts first on the card: it is enlarged, then turned about the
        // pivot, then moved there. The angles are -28, -14, 0, 14 and 28 degrees.
        p.translate(pivot);
        p.rotate(-28 + k * 14);
        p.scale(1.45, 1.45);
        // Centres the card on the pivot's x and holds its lower edge 8 units above the pivot,
        // which is 11.6 pixels after scaling by 1.45.
        p.drawImage(QPointF(-kCardWidth / 2.0, -kCardHeight - 8.0), card);
        p.restore();
    }
}

// Stacks upwards from the lowest chip, whose image ends at bottom.y, so each later chip covers the
// top of the previous one. Steps of 5.4 pixels put the sixth chip 27 pixels above the first.
void chipStack(QPainter& p, QPointF bottom, int value, int count) {
    // The chip is painted once at 1.8 times its size, which keeps its outlines sharp compared with
    // enlarging a small bitmap.
    const QImage chip = drawChip(value, 1.8);
    for (int i = 0; i < count; ++i)
        p.drawImage(QPointF(bottom.x() - chip.width() / 2.0, bottom.y() - chip.height() - i * 5.4), chip);
}

QImage startPicture() {
    // Subtracted from the boxes of play, sound, mail, name and quit, so that their frames fall
    // under the controls once the picture is placed at kStartAt.
    const QPointF o(kStartAt.x, kStartAt.y);
    QImage img = blank(548, 412);
    QPainter p(&img);
    prepare(p);

    // Title panel with a royal flush.
    const QRectF left(0.5, 0.5, 372, 298);
    woodPanel(p, left);
    text(p, QRectF(0, 16, 373, 50), "QUORVEL", font(Face::Serif, 46, true), ink::gold,
         Qt::AlignCenter, QColor(0, 0, 0, 200));
    text(p, QRectF(0, 64, 373, 28), "Texas Hold'em Poker", font(Face::Serif, 23, false, true),
         QColor(246, 236, 210), Qt::AlignCenter, QColor(0, 0, 0, 180));
    p.save();
    // Keeps the cards and chips inside the felt field, one pixel within its gold outline. The
    // restore below has to come before the banner, which lies entirely outside this clip.
    p.setClipRect(left.adjusted(8, 8, -8, -8));
    cardFan(p, QPointF(186, 292));
    // The stacks come after the fan and so stand in front of it.
    chipStack(p, QPointF(56, 282), 500, 6);
    chipStack(p, QPointF(92, 284), 100, 4);
    chipStack(p, QPointF(284, 284), 50, 5);
    chipStack(p, QPointF(318, 282), 20, 7);
    p.restore();

    // The banner under it.
    const QRectF banner(0.5, 314.5, 300, 94);
    plate(p, banner, QColor(46, 52, 48), QColor(20, 24, 22), 10, ink::goldDark, 1.2);
    const QFont lineFont = font(Face::Sans, 13, false);
    text(p, QRectF(banner.left(), banner.top() + 10, banner.width(), 22),
         "One to nine computer opponents", lineFont, QColor(240, 232, 210), Qt::AlignCenter);
    text(p, QRectF(banner.left(), banner.top() + 35, banner.width(), 22),
         "Limit, Pot Limit and No Limit", lineFont, QColor(240, 232, 210), Qt::AlignCenter);
    text(p, QRectF(banner.left(), banner.top() + 60, banner.width(), 22),
         "Multi-table tournaments", lineFont, QColor(240, 232, 210), Qt::AlignCenter);

    // The control column: play, then the places of the window's own controls
    // (sound buttons, mail link, name box), each with its caption.
    const QRectF column(382.5, 0.5, 164, 301);
    plate(p, column, QColor(46, 52, 48), QColor(20, 24, 22), 10, ink::goldDark, 1.2);
    const QRectF play = toRect(kPlay).translated(-o).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(play.translated(1.5, 2.5), 10, 10);
    plate(p, play, kPlayGreen.lighter(140), kPlayGreen.darker(130), 10, ink::gold, 1.6);
    text(p, play, "PLAY", font(Face::Serif, 32, true), Qt::white, Qt::AlignCenter, QColor(0, 0, 0, 170));
    text(p, QRectF(column.left(), play.bottom() + 10, column.width(), 16), "Take a seat at the table",
         font(Face::Sans, 11, false, true), QColor(220, 214, 196), Qt::AlignCenter);
    // The four suits between play and the settings.
    for (int k = 0; k < 4; ++k) {
        // Spade, heart, club, diamond, so that dark and red symbols alternate. Three steps of 23
        // plus a width of 18 make 87 pixels, which the offset of 43 centres in the column.
        const int suits[4] = {0, 3, 1, 2};
        // Takes its own lighter colours, because the near-black of suitColour would hardly show on
        // this dark plate.
        drawSuit(p, suits[k], QRectF(column.center().x() - 43 + k * 23, play.bottom() + 40, 18, 19),
                 suits[k] >= 2 ? QColor(210, 40, 40) : QColor(236, 230, 210));
    }
    const QRectF sound = toRect(kSoundButtons).translated(-o);
    text(p, QRectF(sound.left(), sound.top() - 22, sound.width(), 18), "Sound",
         font(Face::Sans, 13, true), ink::gold, Qt::AlignCenter);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.setBrush(QColor(12, 16, 14));
    p.drawRoundedRect(sound.adjusted(-4, -3, 4, 3), 4, 4);
    const QRectF mail = toRect(kMailLink).translated(-o);
    // Still uses the pen and brush set for the sound frame, so keep the two calls together.
    p.drawRoundedRect(mail.adjusted(-6, -3, 6, 3), 4, 4);
    const QRectF name = toRect(kNameBox).translated(-o);
    text(p, QRectF(name.left(), name.top() - 21, name.width(), 18), "Your name",
         font(Face::Sans, 13, true), ink::gold, Qt::AlignCenter);
    // The pen and brush are set anew here for the name box; the brush repeats the earlier fill and
    // only the outline changes to gold.
    p.setPen(QPen(ink::goldDark, 1.0));
    p.setBrush(QColor(12, 16, 14));
    p.drawRoundedRect(name.adjusted(-3, -3, 3, 3), 3, 3);

    // Quit, below the strip that the start screen covers with felt again.
    const QRectF quit = toRect(kQuit).translated(-o).adjusted(1, 1, -1, -1);
    button(p, quit, QColor(140, 40, 36), "Quit", font(Face::Sans, 14, true), Qt::white, 6);
    // Painting is finished before flatten reads the image.
    p.end();
    return flatten(img, ink::felt, true);
}

QImage optionTile() {
    // Flat inside: the digit strip is copied onto it opaque.
    QImage img = blank(57, 47);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(ink::gold, 1.2));
    p.setBrush(ink::displayBg);
    // The inset of 0.6 is half the pen width, so the outline just touches the picture's edges: 0.6
    // + 55.8 + 0.6 = 57.
    p.drawRoundedRect(QRectF(0.6, 0.6, 55.8, 45.8), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    p.drawLine(QPointF(5, 3), QPointF(52, 3));
    p.end();
    // Flattened as opaque, so the corners outside the rounded outline turn white and not teal.
    return flatten(img, Qt::white, false);
}

// Built from back to front: sky-coloured ground, shoulders, head, hair, face, table, cards. The
// order matters, since each shape hides part of those before it.
QImage characterTile() {
    QImage img = blank(60, 60);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, 60);
    g.setColorAt(0, QColor(200, 220, 236));
    g.setColorAt(1, QColor(120, 150, 180));
    p.setPen(QPen(QColor(70, 90, 120), 1.0));
    p.setBrush(g);
    p.drawRect(QRectF(0.5, 0.5, 59, 59));
    // A seated figure behind a table edge with two cards.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 96));
    // Qt counts angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
    // ellipse. Its flat side lies at y = 34 + 17 = 51, just behind the table that starts at 50.
    p.drawChord(QRectF(12, 34, 36, 34), 0, 180 * 16);
    p.setBrush(QColor(232, 200, 170));
    p.drawEllipse(QPointF(30, 25), 9, 10);
    p.setBrush(QColor(90, 60, 40));
    p.drawChord(QRectF(20.5, 14, 19, 12), 0, 180 * 16);
    p.setBrush(QColor(40, 30, 24));
    p.drawEllipse(QPointF(26.8, 25), 1.1, 1.3);
    p.drawEllipse(QPointF(33.2, 25), 1.1, 1.3);
    p.setPen(QPen(QColor(150, 70, 60), 0.9));
    p.setBrush(Qt::NoBrush);
    // Runs anticlockwise from 200 to 340 degrees, through the lowest point at 270, which gives a
    // smile.
    p.drawArc(QRectF(26.5, 26.5, 7, 4.5), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::felt);
    // Stops one pixel short of the sides and bottom to leave the tile's border showing.
    p.drawRect(QRectF(1, 50, 58, 9));
    p.setPen(QPen(QColor(120, 120, 120), 0.6));
    p.setBrush(Qt::white);
    // Drawn after the table, so the cards, from y = 42 to 54, overlap its edge.
    p.drawRoundedRect(QRectF(36, 42, 9, 12), 1, 1);
    p.setBrush(QColor(150, 24, 36));
    p.drawRoundedRect(QRectF(41, 43, 9, 12), 1, 1);
    p.end();
    return flatten(img, Qt::white, false);
}

QImage optionsOk() {
    QImage img = blank(172, 96);
    QPainter p(&img);
    prepare(p);
    const QRectF r = localRect(kOptionsOk, kOptionsOkAt).adjusted(1, 1, -1, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(2, 2.5), 12, 12);
    plate(p, r, kPlayGreen.lighter(140), kPlayGreen.darker(130), 12, QColor(20, 70, 30), 1.6);
    // The two captions take separate bands, 10 to 50 and 52 to 70 below the button's top; a larger
    // font needs these bands moved as well.
    text(p, QRectF(r.left(), r.top() + 10, r.width(), 40), "OK", font(Face::Serif, 36, true),
         Qt::white, Qt::AlignCenter, QColor(0, 0, 0, 170));
    text(p, QRectF(r.left(), r.top() + 52, r.width(), 18), "back to the table",
         font(Face::Sans, 12, false, true), QColor(230, 246, 230), Qt::AlignCenter);
    p.end();
    // Blended against white, not felt, so the smoothed edge pixels match a white surround;
    // everything less than half covered becomes teal.
    return flatten(img, Qt::white, true);
}

// The help panel's way back: a green button on the panel's cream.
QImage helpClose() {
    QImage img = blank(180, 86);
    QPainter p(&img);
    prepare(p);
    const QRectF r(8.5, 10.5, 162, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(r.translated(2, 2.5), 12, 12);
    plate(p, r, kPlayGreen.lighter(140), kPlayGreen.darker(130), 12, QColor(20, 70, 30), 1.6);
    text(p, QRectF(r.left(), r.top() + 6, r.width(), 30), "Close", font(Face::Serif, 24, true),
         Qt::white, Qt::AlignCenter, QColor(0, 0, 0, 170));
    text(p, QRectF(r.left(), r.top() + 38, r.width(), 18), "back to the game",
         font(Face::Sans, 12, false, true), QColor(230, 246, 230), Qt::AlignCenter);
    p.end();
    // Opaque, so the area around the button becomes cream and the faint shadow at alpha 60 is
    // blended in instead of being cut off.
    return flatten(img, QColor(0xFF, 0xFB, 0xF0), false);
}

// The About panel's program picture: the ace and king of spades behind a
// chip, on the panel's grey.
QImage programPicture() {
    QImage img = blank(60, 50);
    QPainter p(&img);
    prepare(p);
    // Same card codes as in cardFan. The ace is drawn first, tilted by -14 degrees, and the king
    // at +8 degrees partly covers it.
    const int cards[2] = {12, 11};
    for (int k = 0; k < 2; ++k) {
        p.save();
        p.translate(22 + 10 * k, 46);
        p.rotate(-14 + 22 * k);
        p.scale(0.42, 0.42);
        p.drawImage(QPointF(-kCardWidth / 2.0, -kCardHeight), drawCardFace(cards[k]));
        p.restore();
    }
    const QImage chip = drawChipTop(500, 26);
    // Places the chip one pixel from the right and bottom edges. A diameter of 26 gives an image
    // of 28, so it starts at x = 31, y = 21.
    p.drawImage(QPointF(60 - chip.width() - 1, 50 - chip.height() - 1), chip);
    p.end();
    return flatten(img, QColor(0xD4, 0xD0, 0xC8), false);
}

}  // namespace

// Chooses by file name first and only then by image type, so the two named pictures ignore their
// type. Any type without a case gets the start picture, so a new picture needs its own case here.
QImage paintScreenPicture(const AssetSpec& asset) {
    if (asset.file == "hlp_back.bmp") return helpClose();
    if (asset.file == "prog_pic.bmp") return programPicture();
    switch (asset.imageType) {
    case 720: return sizeHighlight(2, asset.width);
    case 721: return sizeHighlight(6, asset.width);
    case 722: return sizeHighlight(8, asset.width);
    // The types do not follow the player counts: 723 is the table for ten and 724 the one for
    // nine.
    case 723: return sizeHighlight(10, asset.width);
    case 724: return sizeHighlight(9, asset.width);
    case 725: return tableSizeStrip();
    case 739: return optionTile();
    case 744: return characterTile();
    case 767: return optionsOk();
    default: return startPicture();
    }
}

}  // namespace assets
