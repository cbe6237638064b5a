// Chips (seen from the side, for piles), the large chip faces of the bet
// panel, the coin of narrow screens, the dealer button and the felt tile.
#include "painters.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <random>
#include <vector>

namespace assets {
namespace {

constexpr int kDenominations[6] = {500, 200, 100, 50, 20, 10};

int denominationOf(std::string_view file) {
    constexpr std::string_view files[6] = {"chips4_.bmp", "chips6_.bmp", "chips3_.bmp",
                                           "chips2_.bmp", "chips5_.bmp", "chips7_.bmp"};
    for (int i = 0; i < 6; ++i)
        if (files[i] == file) return kDenominations[i];
    return 0;
}

// A chip lying flat, seen from a low angle: an elliptic face over its edge.
// Piles overlap the chips a few pixels apart, so only the left end of every
// chip but the last shows: that end is kept plain (body and outline), the
// edge inserts sit on the front of the edge and the face carries one ring.
void paintFlatDisc(QPainter& p, QRectF face, double thickness, QColor body, QColor stripe,
                   bool stripes) {
    const QRectF lower = face.translated(0, thickness);
    const QColor side = body.darker(145);
    p.setPen(QPen(body.darker(230), 0.7));
    p.setBrush(side);
    QPainterPath edge;
    edge.addEllipse(lower);
    edge.addRect(QRectF(face.left(), face.center().y(), face.width(), thickness));
    p.drawPath(edge.simplified());
    if (stripes) {
        // Edge inserts on the front of the edge, clear of the left end.
        p.setPen(Qt::NoPen);
        p.setBrush(stripe);
        for (double at : {0.3, 0.55, 0.8}) {
            const double x = face.left() + face.width() * at;
            p.drawRect(QRectF(x - 0.8, face.center().y() + 1.0, 1.6, thickness + face.height() / 2 - 1.6));
        }
    }
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, body.lighter(135));
    g.setColorAt(1, body);
    p.setBrush(g);
    p.setPen(QPen(body.darker(210), 0.7));
    p.drawEllipse(face);
    if (stripes) {
        // An inlaid ring on the face, in the insert colour.
        p.setPen(QPen(stripe, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(face.adjusted(face.width() * 0.2, face.height() * 0.22, -face.width() * 0.2,
                                    -face.height() * 0.22));
    }
}

}  // namespace

QImage drawChip(int value, double scale) {
    const ChipStyle s = chipStyle(value);
    QImage img = blank(static_cast<int>(kChipWidth * scale + 0.5),
                       static_cast<int>(kChipHeight * scale + 0.5));
    QPainter p(&img);
    prepare(p);
    p.scale(scale, scale);
    paintFlatDisc(p, QRectF(0.5, 0.3, kChipWidth - 1.0, 7.6), 3.4, s.body, s.stripe, true);
    p.end();
    return img;
}

QImage drawChipTop(int value, double diameter) {
    const ChipStyle s = chipStyle(value);
    const int size = static_cast<int>(std::ceil(diameter + 2));
    QImage img = blank(size, size);
    QPainter p(&img);
    prepare(p);
    const QPointF c(size / 2.0, size / 2.0);
    const double r = diameter / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(c + QPointF(0, 1.2), r, r);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    g.setColorAt(0, s.body.lighter(135));
    g.setColorAt(1, s.body.darker(115));
    p.setBrush(g);
    p.setPen(QPen(s.body.darker(200), 0.8));
    p.drawEllipse(c, r, r);
    // Eight edge inserts.
    p.setPen(Qt::NoPen);
    p.setBrush(s.stripe);
    for (int k = 0; k < 8; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 45.0 + 22.5);
        p.drawRect(QRectF(-r * 0.16, -r + 0.6, r * 0.32, r * 0.22));
        p.restore();
    }
    p.setPen(QPen(s.stripe, std::max(0.8, r * 0.06), Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.68, r * 0.68);
    p.setPen(Qt::NoPen);
    p.setBrush(s.body.lighter(112));
    p.drawEllipse(c, r * 0.58, r * 0.58);
    const QString label = QString::number(value);
    QFont f = fitted(font(Face::SansNarrow, r * 0.62, true), label, r * 1.05);
    text(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), label, f, s.ink, Qt::AlignCenter);
    p.end();
    return img;
}

QImage paintChipAsset(const AssetSpec& asset) {
    if (asset.file == "coin.bmp") {
        QImage img = blank(asset.width, asset.height);
        QPainter p(&img);
        prepare(p);
        const QColor goldBody(214, 170, 52), rim(255, 232, 150);
        paintFlatDisc(p, QRectF(0.6, 0.6, asset.width - 1.2, 8.0), 2.6, goldBody, rim, false);
        p.setPen(QPen(QColor(150, 108, 20), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3.0, 2.0, asset.width - 6.0, 5.0));
        p.setPen(QPen(QColor(255, 246, 200), 0.8));
        p.drawArc(QRectF(2.0, 1.4, asset.width - 4.0, 6.0), 40 * 16, 100 * 16);
        p.end();
        return flatten(img, ink::felt, true);
    }
    return flatten(drawChip(denominationOf(asset.file), 1.0), ink::felt, true);
}

QImage paintDealerButton() {
    QImage img = blank(24, 24);
    QPainter p(&img);
    prepare(p);
    const QPointF c(12, 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(c + QPointF(0.6, 1.2), 10.5, 10.5);
    QRadialGradient g(c - QPointF(3, 3), 14);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 210, 200));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 90, 90), 0.9));
    p.drawEllipse(c, 10.5, 10.5);
    p.setPen(QPen(QColor(170, 30, 30), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 8.2, 8.2);
    text(p, QRectF(c.x() - 9, c.y() - 9, 18, 18), "D", font(Face::Sans, 12, true),
         QColor(20, 20, 20), Qt::AlignCenter);
    p.end();
    return flatten(img, ink::felt, true);
}

// Felt: smoothed noise that wraps around at the tile's edges, so the 50 x 50
// tile repeats without seams, plus a faint diagonal nap.
QImage paintFelt() {
    constexpr int n = 50;
    std::mt19937 rng(20261218);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<double> a(n * n), b(n * n);
    for (double& v : a) v = noise(rng);
    auto blur = [&](int radius) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    double s = 0;
                    for (int d = -radius; d <= radius; ++d)
                        s += pass == 0 ? a[y * n + (x + d + n) % n] : a[((y + d + n) % n) * n + x];
                    b[y * n + x] = s / (2 * radius + 1);
                }
            a.swap(b);
        }
    };
    std::vector<double> fine = a;
    blur(3);
    std::vector<double> coarse = a;
    QImage img(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double nap = std::sin((x + y) * 2.0 * M_PI / 5.0) * 0.6;  // period 5 divides 50
            const double v = coarse[y * n + x] * 9.0 + fine[y * n + x] * 3.2 + nap;
            const int r = std::clamp(static_cast<int>(ink::felt.red() + v * 0.45), 0, 255);
            const int g = std::clamp(static_cast<int>(ink::felt.green() + v), 0, 255);
            const int bl = std::clamp(static_cast<int>(ink::felt.blue() + v * 0.6), 0, 255);
            img.setPixel(x, y, qRgb(r, g, bl));
        }
    return img;
}

}  // namespace assets
