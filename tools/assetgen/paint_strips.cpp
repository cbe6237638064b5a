// Strips: the game copies one fixed-width cell at a time, opaque, so every
// cell carries the background of the plate it is drawn on.
#include "painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace assets {
namespace {

QImage digitStrip(const AssetSpec& asset, QColor bg, QColor ink, const QFont& f) {
    QImage img(asset.width, asset.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(bg);
    QPainter p(&img);
    prepare(p);
    for (int d = 0; d < asset.cellCount; ++d) {
        const QRectF cell(d * asset.cellWidth, 0, asset.cellWidth, asset.height);
        text(p, cell.adjusted(-1, 0, 1, 0), QString::number(d), f, ink, Qt::AlignCenter);
    }
    p.end();
    return flatten(img, bg, false);
}

// Action labels: cells 0 bet, 1 raise, 2 call, 3 check, 4 fold, 5 blind,
// 6 all-in. Bet and raise stand left in their cells, the amount follows them.
QImage actionLabels(const AssetSpec& asset) {
    struct Label { const char* word; QColor ink; bool left; };
    const Label labels[7] = {
        {"BET", QColor(176, 20, 20), true},     {"RAISE", QColor(176, 20, 20), true},
        {"CALL", QColor(24, 60, 160), false},   {"CHECK", QColor(20, 110, 40), false},
        {"FOLD", QColor(96, 96, 96), false},    {"BLIND", QColor(110, 40, 130), false},
        {"ALL-IN", QColor(210, 80, 0), false},
    };
    QImage img(asset.width, asset.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(ink::plateBg);
    QPainter p(&img);
    prepare(p);
    for (int i = 0; i < 7; ++i) {
        const QRectF cell(i * asset.cellWidth, 0, asset.cellWidth, asset.height);
        QFont f = fitted(font(Face::SansNarrow, 12, true), labels[i].word, asset.cellWidth - 2);
        const QRectF box = labels[i].left ? cell.adjusted(3, 0, 0, 0) : cell;
        text(p, box, labels[i].word, f, labels[i].ink,
             (labels[i].left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    }
    p.end();
    return flatten(img, ink::plateBg, false);
}

struct Look {
    const char* name;
    QColor skin, hair, badge;
    int hairStyle;  // 0 short, 1 long, 2 bald, 3 hat, 4 curly
    bool beard, glasses;
};

// The twelve characters by index, then the cell for a name that is none.
const Look kLooks[13] = {
    {"Kirk", QColor(240, 200, 170), QColor(120, 70, 30), QColor(40, 70, 140), 0, false, false},
    {"Darren", QColor(232, 190, 150), QColor(40, 30, 24), QColor(120, 30, 40), 0, true, false},
    {"Kim", QColor(240, 210, 170), QColor(20, 20, 24), QColor(150, 40, 110), 1, false, false},
    {"Sol", QColor(160, 110, 70), QColor(30, 24, 20), QColor(180, 90, 20), 2, true, false},
    {"Linda", QColor(250, 215, 185), QColor(230, 190, 80), QColor(170, 40, 90), 1, false, false},
    {"Rod", QColor(230, 180, 140), QColor(150, 60, 20), QColor(30, 110, 60), 4, false, false},
    {"Don", QColor(236, 196, 160), QColor(170, 170, 176), QColor(70, 70, 90), 0, false, true},
    {"Pablo", QColor(200, 150, 100), QColor(30, 20, 16), QColor(150, 110, 20), 3, true, false},
    {"Elvis", QColor(240, 200, 170), QColor(16, 16, 30), QColor(110, 30, 150), 4, false, false},
    {"Ross", QColor(236, 200, 166), QColor(110, 80, 50), QColor(60, 90, 110), 0, false, true},
    {"Ali", QColor(150, 100, 64), QColor(20, 16, 14), QColor(190, 40, 30), 2, false, false},
    {"Kevin", QColor(246, 206, 176), QColor(200, 100, 40), QColor(30, 100, 150), 3, false, false},
    {"Player", QColor(200, 200, 200), QColor(120, 120, 120), QColor(80, 80, 80), 0, false, false},
};

// A face small enough for the name plate: r is the radius of the head. The
// features are kept to whole pixels where possible, so they stay sharp.
void paintFace(QPainter& p, QPointF c, double r, const Look& look) {
    p.save();
    p.setPen(Qt::NoPen);
    if (look.hairStyle == 1) {  // long hair falls behind the face
        p.setBrush(look.hair);
        p.drawRoundedRect(QRectF(c.x() - r * 1.0, c.y() - r * 0.95, r * 2.0, r * 1.95), r * 0.7,
                          r * 0.7);
    }
    p.setBrush(look.skin);
    p.drawEllipse(c, r * 0.8, r * 0.95);
    p.setBrush(look.hair);
    switch (look.hairStyle) {
    case 0:
    case 1:
        p.drawChord(QRectF(c.x() - r * 0.84, c.y() - r * 1.0, r * 1.68, r * 1.1), 0, 180 * 16);
        break;
    case 3: {  // hat with a brim
        p.setBrush(look.badge.lighter(170));
        p.drawRect(QRectF(c.x() - r * 1.0, c.y() - r * 0.45, r * 2.0, r * 0.3));
        p.drawRect(QRectF(c.x() - r * 0.6, c.y() - r * 1.05, r * 1.2, r * 0.65));
        break;
    }
    case 4:  // curly or quiffed
        for (int k = -1; k <= 1; ++k)
            p.drawEllipse(QPointF(c.x() + k * r * 0.5, c.y() - r * 0.72), r * 0.42, r * 0.36);
        break;
    default:
        break;  // bald
    }
    if (look.beard) {
        p.setBrush(look.hair);
        p.drawChord(QRectF(c.x() - r * 0.75, c.y() - r * 0.1, r * 1.5, r * 1.05), 180 * 16, 180 * 16);
    }
    const QColor eye(24, 18, 14);
    p.setBrush(eye);
    p.drawRect(QRectF(c.x() - r * 0.45, c.y() - r * 0.05, r * 0.3, r * 0.3));
    p.drawRect(QRectF(c.x() + r * 0.15, c.y() - r * 0.05, r * 0.3, r * 0.3));
    if (look.glasses) {
        p.setPen(QPen(QColor(20, 20, 20), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(c.x() - r * 0.7, c.y() + r * 0.1), QPointF(c.x() + r * 0.7, c.y() + r * 0.1));
    }
    p.restore();
}

// Character cells: a compact name plate, a round medallion with the face at
// its left end and the name beside it. The plate is only as high as the rows
// a seat keeps to itself: below it the folded seat's cards are erased and
// drawn, above the top row's plate the stack chips of the larger layouts.
QImage portraits(const AssetSpec& asset) {
    QImage img(asset.width, asset.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(ink::felt);
    QPainter p(&img);
    prepare(p);
    const double h = asset.height;
    for (int i = 0; i < asset.cellCount; ++i) {
        const Look& look = kLooks[i];
        const QRectF cell(i * asset.cellWidth, 0, asset.cellWidth, h);
        const QRectF badge = cell.adjusted(0.5, 0.5, -0.5, -0.5);
        plate(p, badge, look.badge.darker(105), look.badge.darker(170), h / 2 - 0.5,
              look.badge.darker(260), 0.8);
        const QPointF c(cell.left() + h / 2, h / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 244, 214));
        p.drawEllipse(c, h / 2 - 0.6, h / 2 - 0.6);
        paintFace(p, c, h / 2 - 1.2, look);
        const QRectF nameBox(cell.left() + h + 0.5, cell.top(), cell.width() - h - 2.0, h);
        const QString name = i == 12 ? QString("?") : QString(look.name);
        const QFont f = tightened(font(Face::Condensed, h, true), name, nameBox.width());
        text(p, nameBox.translated(0, 0.5), name, f, Qt::white, Qt::AlignCenter);
    }
    p.end();
    return flatten(img, ink::felt, false);
}

// Hand names at showdown, by cell: 0 high card .. 8 straight flush.
QImage handNames(const AssetSpec& asset) {
    const char* names[9] = {"High card", "One pair", "Two pairs", "Three of a kind", "Straight",
                            "Flush", "Full house", "Four of a kind", "Straight flush"};
    QImage img(asset.width, asset.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(ink::felt);
    QPainter p(&img);
    prepare(p);
    for (int i = 0; i < asset.cellCount; ++i) {
        const QRectF cell(i * asset.cellWidth, 0, asset.cellWidth, asset.height);
        const QRectF ribbon = cell.adjusted(1.5, 0.5, -1.5, -0.5);
        plate(p, ribbon, QColor(40, 36, 30), QColor(16, 14, 12), 7, ink::gold, 1.0);
        QFont f = fitted(font(Face::Sans, 11, true), names[i], ribbon.width() - 8);
        text(p, ribbon, names[i], f, ink::displayInk, Qt::AlignCenter, QColor(0, 0, 0, 200));
    }
    p.end();
    return flatten(img, ink::felt, false);
}

}  // namespace

QImage paintStrip(const AssetSpec& asset) {
    switch (asset.imageType) {
    case 771:
        return digitStrip(asset, ink::displayBg, ink::displayInk, font(Face::SansNarrow, 11, true));
    case 772:
        return digitStrip(asset, ink::plateBg, QColor(20, 30, 80), font(Face::SansNarrow, 12, true));
    case 7720:
        return digitStrip(asset, ink::plateBg, QColor(170, 16, 16), font(Face::SansNarrow, 12, true));
    case 773:
        return digitStrip(asset, ink::displayBg, QColor(255, 214, 90), font(Face::Sans, 18, true));
    case 776:
        return actionLabels(asset);
    case 777:
        return portraits(asset);
    default:
        return handNames(asset);
    }
}

// The speed gauge bar: lit segments from a warm tip (the top row, always at
// the top of the bar however high it is drawn) down to green.
QImage paintGaugeBar() {
    constexpr int w = 7, h = 102;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const double t = static_cast<double>(y) / (h - 1);
        QColor c = QColor::fromHsvF(0.14 + 0.2 * t, 0.9, 1.0 - 0.25 * t);
        const bool gap = (y % 4) == 3;
        for (int x = 0; x < w; ++x) {
            QColor px = gap ? QColor(20, 40, 24) : c;
            if (!gap && (x == 0 || x == w - 1)) px = c.darker(140);
            img.setPixel(x, y, px.rgb());
        }
    }
    return img;
}

}  // namespace assets
