#include "contact_sheet.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "asset_list.h"
#include "paint_kit.h"

namespace assets {

bool writeContactSheet(const std::string& folder, const std::string& pngPath) {
    const QImage felt(QString::fromStdString(folder + "/fon.bmp"));
    struct Item { QImage img; QString name; };
    std::vector<Item> items;
    for (const AssetSpec& a : kAssets) {
        if (!isBitmap(a)) continue;
        QImage img(QString::fromStdString(folder + "/" + std::string(a.file)));
        if (img.isNull()) return false;
        img = img.convertToFormat(QImage::Format_RGB32);
        // Show see-through pixels as the felt they would let through.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xffffff) == static_cast<QRgb>(kTeal) && !felt.isNull())
                    img.setPixel(x, y, felt.pixel(x % 50, y % 50));
        items.push_back({img, QString::fromLatin1(a.file.data(), static_cast<int>(a.file.size()))});
    }
    const int sheetWidth = 1400, pad = 8, label = 14;
    int x = pad, y = pad, rowH = 0;
    std::vector<QPoint> at;
    for (const Item& it : items) {
        const int w = std::max(it.img.width(), 70);
        if (x + w + pad > sheetWidth) { x = pad; y += rowH + label + pad; rowH = 0; }
        at.emplace_back(x, y);
        x += w + pad;
        rowH = std::max(rowH, it.img.height());
    }
    QImage sheet(sheetWidth, y + rowH + label + pad, QImage::Format_RGB32);
    sheet.fill(QColor(70, 70, 76));
    QPainter p(&sheet);
    p.setFont(font(Face::Sans, 10, false));
    p.setPen(Qt::white);
    for (size_t i = 0; i < items.size(); ++i) {
        p.drawImage(at[i], items[i].img);
        p.drawText(QRect(at[i].x(), at[i].y() + items[i].img.height() + 1, 140, label),
                   Qt::AlignLeft | Qt::AlignTop, items[i].name);
    }
    p.end();
    return sheet.save(QString::fromStdString(pngPath));
}

}  // namespace assets
