/*
 * Composes the pictures of a run folder into single PNG files that can be judged by eye. One
 * writer walks kAssets and lays the chosen bitmaps out in rows with their names; the other three
 * rebuild screens of the game at fixed positions. Those three share SceneCanvas, which loads files
 * by name and draws into one image, so later calls paint over earlier ones and the background has
 * to come first. The sheet gives up on a picture it cannot load, while the scenes do not check
 * their loads and report only whether the PNG was saved.
 */
#include "contact_sheet.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "asset_list.h"
#include "engine/table/seat_geometry.h"
#include "paint_kit.h"

namespace assets {

bool writeContactSheet(const std::string& folder, const std::string& pngPath, int scale,
                       const std::string& only) {
    // A missing felt is not an error here: the teal pixels then simply stay teal.
    const QImage felt(QString::fromStdString(folder + "/fon.bmp"));
    struct Item { QImage img; QString name; };
    std::vector<Item> items;
    for (const AssetSpec& a : kAssets) {
        if (!isBitmap(a)) continue;
        if (!only.empty() && a.file.find(only) == std::string_view::npos) continue;
        QImage img(QString::fromStdString(folder + "/" + std::string(a.file)));
        // One unreadable picture ends the whole run before any PNG is written.
        if (img.isNull()) return false;
        img = img.convertToFormat(QImage::Format_RGB32);
        // Show see-through pixels as the felt they would let through.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xffffff) == static_cast<QRgb>(kTeal) && !felt.isNull())
                    img.setPixel(x, y, felt.pixel(x % 50, y % 50));
        // Enlarging comes after the teal test, which therefore sees the file's exact pixels; the
        // felt showing through is enlarged with the picture.
        if (scale > 1) img = img.scaled(img.size() * scale);
        // The length is passed along because a string_view need not end in a zero byte.
        items.push_back({img, QString::fromLatin1(a.file.data(), static_cast<int>(a.file.size()))});
    }
    // The width grows with scale so that the widest picture still fits a row: 658 pixels at scale
    // 3 take 8 + 1974 + 8 = 1990 of 2100.
    const int sheetWidth = std::max(1400, 700 * scale), pad = 8, label = 14;
    int x = pad, y = pad, rowH = 0;
    // Places are worked out in a first pass, since the sheet's height is known only once the last
    // row is filled. at[i] belongs to items[i].
    std::vector<QPoint> at;
    for (const Item& it : items) {
        // A narrow picture, such as one 7 wide, still gets a slot of 70, which leaves its name
        // some room.
        const int w = std::max(it.img.width(), 70);
        // A new row starts below the tallest picture of the finished one plus its label line; rowH
        // must return to 0 or the next row would inherit that height.
        if (x + w + pad > sheetWidth) { x = pad; y += rowH + label + pad; rowH = 0; }
        at.emplace_back(x, y);
        x += w + pad;
        rowH = std::max(rowH, it.img.height());
    }
    // The last row was never closed by a wrap, so its height is added here. With no items left by
    // the filter this gives 8 + 0 + 14 + 8 = 30 rows of plain grey.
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

namespace assets {
namespace {

// The seat the game places in a column of the top or the bottom row.
constexpr int seatAt(int column, bool topRow) {
    // The lowest matching seat number wins.
    for (int seat = 0; seat < 10; ++seat)
        if (seatColumn(seat) == column && inTopRow(seat) == topRow) return seat;
    // The scenes use the result directly as a cell index, so they must ask only for places that
    // have a seat.
    return -1;
}

// Draws a file of the run folder the way the game does: whole pictures with
// teal see-through, strip cells opaque.
struct SceneCanvas {
    std::string folder;
    QImage canvas;
    // Reads the file anew on each call. A file that cannot be read gives a null image of size 0 x
    // 0, for which the loops in picture() do nothing.
    QImage load(std::string_view file) const {
        return QImage(QString::fromStdString(folder + "/" + std::string(file)))
            .convertToFormat(QImage::Format_RGB32);
    }
    void picture(std::string_view file, int x, int y) {
        const QImage img = load(file);
        for (int yy = 0; yy < img.height(); ++yy)
            for (int xx = 0; xx < img.width(); ++xx) {
                const QRgb c = img.pixel(xx, yy);
                // RGB32 pixels carry 0xff in the top byte, so only the low 24 bits can be compared
                // with kTeal.
                if ((c & 0xffffff) == static_cast<QRgb>(kTeal)) continue;
                // Pixels beyond the canvas are dropped, so a picture may hang over an edge.
                if (canvas.rect().contains(x + xx, y + yy)) canvas.setPixel(x + xx, y + yy, c);
            }
    }
    // Cells count from 0: with a cell width of 37, index 2 copies columns 74 to 110. Teal is not
    // skipped here.
    void cell(std::string_view file, int cellWidth, int index, int x, int y) {
        const QImage img = load(file);
        QPainter p(&canvas);
        p.drawImage(QPoint(x, y), img, QRect(index * cellWidth, 0, cellWidth, img.height()));
    }
    // Draws from left to right starting at x, one cell per decimal digit. With step 7, the value
    // 3960 puts cells 3, 9, 6 and 0 at x, x + 7, x + 14 and x + 21. The value must not be
    // negative, because a minus sign has no cell.
    void number(std::string_view file, int cellWidth, int value, int x, int y, int step) {
        const std::string digits = std::to_string(value);
        for (char d : digits) { cell(file, cellWidth, d - '0', x, y); x += step; }
    }
    void words(int x, int y, const QString& s, QColor ink, double pt, bool serif = true) {
        QPainter p(&canvas);
        prepare(p);
        // Turns points into pixels at 96 per inch: 9 points become 12 pixels.
        QFont f = font(serif ? Face::Serif : Face::Sans, pt * 96.0 / 72.0, false);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRect(x, y, 400, 40), Qt::AlignLeft | Qt::AlignTop, s);
    }
};

}  // namespace

// A table in the middle of a No Limit hand, in the 800 x 600 layout, built
// from the generated files at the places the game draws them.
bool writeTableScene(const std::string& folder, const std::string& pngPath) {
    // A new QImage holds undefined pixels, so the felt below must cover all of it before anything
    // else is drawn.
    SceneCanvas s{folder, QImage(792, 650, QImage::Format_RGB32)};
    const QImage tile = s.load("fon.bmp");
    {
        // The painter lives only in this block, because the SceneCanvas methods open their own and
        // an image takes one active painter at a time.
        QPainter p(&s.canvas);
        // The tiles make 13 rows and 16 columns; the last column starts at 750 and is cut off at
        // 792.
        for (int y = 0; y < 650; y += 50)
            for (int x = 0; x < 792; x += 50) p.drawImage(x, y, tile);
    }
    const int sp = kBaseSeatSpacing;
    // Each seat shows the character of its own number.
    // Top row: backs, plates, labels, panels.
    for (int col = 0; col < 5; ++col) {
        const int c = col * sp;
        const int seat = seatAt(col, true);
        s.picture("card_shr.bmp", c + 10, 1);
        s.picture("card_shr.bmp", c + 50, 1);
        s.picture("alum_tr1.bmp", c + 10 + 110, 0);
        // The amounts fall from 3960 by 370 a column to 2480, giving each plate different digits.
        s.number("digits.bmp", 6, 3960 - col * 370, c + 10 + 110 + 16, 9, 7);
        s.picture("alm.bmp", c + 2, 127);
        // Picks a label and its offset together from the two arrays below. Column 4 wraps round to
        // the choice of column 0.
        const int action = col % 4;
        const int cellIndex[4] = {2, 3, 0, 4};
        const int labelX[4] = {24, 24, 16, 26};
        s.cell("bets.bmp", 37, cellIndex[action], c + labelX[action] - 3, 130);
        // Only column 2 gets here. Its label starts further left, covering c + 13 to c + 49, which
        // leaves room for the amount at c + 57.
        if (action == 2) s.number("newdig3.bmp", 6, 120, c + 57, 130, 7);
        s.picture("alm.bmp", c + 90, 127);
        // The 33 blanks push the word towards the second plate at c + 90, so its exact place
        // depends on the font's blank width.
        s.words(c - 1, 128, QString(33, ' ') + "Total:", QColor(128, 0, 0), 9);
        s.number("newdig3.bmp", 6, 40 + col * 20, c + 136, 130, 7);
        s.cell("names1.bmp", 37, seat, c + 39, 109);
    }
    s.picture("f_hand2.bmp", sp + 120, 33);
    // Bottom row: two computer seats each side of the human.
    for (int k = 0; k < 4; ++k) {
        // Gives columns 0, 1, 3 and 4, keeping column 2 free for the human.
        const int col = k < 2 ? k : k + 1;
        const int c = col * sp;
        s.picture("alm.bmp", c + 2, 391);
        // Alternates between cells 5 and 2.
        s.cell("bets.bmp", 37, 5 - (k % 2) * 3, c + 26 - 3, 394);
        s.picture("alm.bmp", c + 90, 391);
        s.words(c - 1, 392, QString(33, ' ') + "Total:", QColor(128, 0, 0), 9);
        s.number("newdig3.bmp", 6, 20 * (k + 1), c + 136, 394, 7);
        s.cell("names1.bmp", 37, seatAt(col, false), c + 39, 417);
        s.picture("card_shr.bmp", c + 10, 431);
        // The second card lies 20 pixels to the right and covers most of the first; in the top row
        // the step is 40.
        s.picture("card_shr.bmp", c + 30, 431);
        s.picture("alum_tr1.bmp", c + 10 + 110, 498);
        s.number("digits.bmp", 6, 2500 + k * 311, c + 10 + 110 + 16, 507, 7);
    }
    // The human.
    s.picture("alm.bmp", 2 * sp + 2, 391);
    s.picture("alm.bmp", 2 * sp + 90, 391);
    s.words(2 * sp - 1, 392, QString(33, ' ') + "Total:", QColor(128, 0, 0), 9);
    s.number("newdig3.bmp", 6, 40, 2 * sp + 136, 394, 7);
    s.words(2 * sp + 35, 412, "Guest", QColor(255, 255, 0), 9);
    s.picture("card_spa.bmp", 2 * sp + 10, 431);
    s.picture("card_hrk.bmp", 2 * sp + 50, 431);
    s.picture("alum_tr1.bmp", 2 * sp + 10 + 110, 498);
    s.number("digits.bmp", 6, 3960, 2 * sp + 10 + 110 + 16, 507, 7);
    // Board, pot, call amount.
    const int board[3] = {47, 11, 29};
    // The first 52 entries of kAssets are the cards in code order, so a card code serves as the
    // index.
    for (int k = 0; k < 3; ++k) s.picture(std::string_view(kAssets[board[k]].file), 446 + 22 * k, 210);
    s.picture("knp15.bmp", 0, 178);
    s.picture("pot.bmp", 56, 200);
    s.number("big_dig_.bmp", 10, 480, 58, 220, 10);
    s.picture("knp15.bmp", 0, 264);
    s.picture("amoun.bmp", 52, 285);
    s.number("big_dig_.bmp", 10, 120, 58, 308, 10);
    // Indexes into files below. Chip i lands at row 190 + 15 * index + 2 * i, so the five go to
    // 190, 207, 209, 256 and 273, and the two of index 1 overlap.
    const int potChips[] = {0, 1, 1, 4, 5};
    for (int i = 0; i < 5; ++i) {
        const char* files[6] = {"chips4_.bmp", "chips6_.bmp", "chips3_.bmp", "chips2_.bmp", "chips5_.bmp", "chips7_.bmp"};
        s.picture(files[potChips[i]], 150, 190 + 15 * potChips[i] + i * 2);
    }
    // Bet panel with its captions.
    s.picture("bet4_.bmp", 151, 176);
    s.words(160, 177, "40", Qt::black, 9, true);
    s.words(405, 177, "3960", Qt::black, 9, true);
    s.words(235, 192, "1020", Qt::black, 9, true);
    s.words(285, 192, "2000", Qt::black, 9, true);
    s.words(335, 192, "2980", Qt::black, 9, true);
    s.picture("bet3__.bmp", 337, 324);
    s.words(393, 325, "40", QColor(255, 255, 0), 14);
    s.words(450, 168, "Tactic", QColor(192, 220, 192), 10);
    s.words(450, 195, "Tide        Agressive", QColor(192, 220, 192), 10);
    s.words(450, 342, "Big Blind", QColor(192, 220, 192), 10);
    // Right side: structure, player count, gauge, sound.
    s.picture("mirror1.bmp", 623, 178);
    // Seven markers run down from row 90 to row 300 in steps of 35, numbered 8 at the top to 2 at
    // the bottom.
    for (int i = 2; i < 9; ++i) {
        s.picture("enim.bmp", 747, 35 * i + 20);
        s.number("digits.bmp", 6, 10 - i, 767, 35 * i + 29, 7);
    }
    s.picture("nm_pl.bmp", 733, 180);
    s.picture("knp38.bmp", 741, 377);
    {
        const QImage bar = s.load("lin.bmp");
        QPainter p(&s.canvas);
        // Takes the first 38 rows of the bar and places them at rows 462 to 499, the foot of a
        // 102-row slot that starts at 398. The 38 appears in both places and must change in both,
        // or the bar leaves the foot.
        p.drawImage(QPoint(759, 398 + 102 - 38), bar, QRect(0, 0, 7, 38));
    }
    s.picture("grobel.bmp", 695, 341);
    s.cell("combin.bmp", 100, 2, 54 + 29, 154);
    // Below the table: chip piles as the large layout stacks them.
    const char* files[6] = {"chips4_.bmp", "chips6_.bmp", "chips3_.bmp", "chips2_.bmp", "chips5_.bmp", "chips7_.bmp"};
    // Runs parallel to files and must stay in falling order, since the loop below takes the
    // largest chips first.
    const int values[6] = {500, 200, 100, 50, 20, 10};
    const int amounts[3] = {1230, 3960, 12000};
    const int gaps[3] = {16, 15, 18};
    for (int k = 0; k < 3; ++k) {
        // i counts the chips drawn over all denominations, so each new pile starts to the right of
        // those already laid.
        int rest = amounts[k], i = 0;
        const int x = 20 + k * 250, y = 590;
        // Larger amounts pack their 500 chips closer: the step is 3 for 1230 and 3960, and 1 for
        // 12000.
        const int step500 = amounts[k] < 4000 ? 3 : amounts[k] < 6000 ? 2 : 1;
        for (int j = 0; j < 6; ++j) {
            int drawn500 = 0;
            // 1230 becomes 500, 500, 200, 20 and 10, drawn at x 22, 25, 44, 95 and 114. A
            // remainder below 10 would show no chip.
            while (rest >= values[j]) {
                rest -= values[j];
                // At most 22 chips of 500 are drawn: 12000 needs 24, and the last two are only
                // subtracted. The subtraction has to stand before this continue, or the loop would
                // never end.
                if (j == 0 && ++drawn500 > 22) continue;
                s.picture(files[j], x + i * (j == 0 ? step500 : 3) + gaps[k] * j + 2, y);
                ++i;
            }
        }
        s.words(x, y + 20, QString::number(amounts[k]), Qt::white, 9, false);
    }
    return s.canvas.save(QString::fromStdString(pngPath));
}

}  // namespace assets

namespace assets {

// The options screen as the game draws it, from the generated files.
bool writeOptionsScene(const std::string& folder, const std::string& pngPath) {
    SceneCanvas s{folder, QImage(796, 550, QImage::Format_RGB32)};
    s.canvas.fill(Qt::white);
    // Both corners are included, so 7 to 73 fills 67 columns. The painter ends with the call,
    // leaving the canvas free for the next one.
    auto fill = [&](int x0, int y0, int x1, int y1, QColor c) {
        QPainter p(&s.canvas);
        p.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), c);
    };
    auto frame = [&](int x0, int y0, int x1, int y1) {
        QPainter p(&s.canvas);
        p.setPen(QColor(0, 0, 255));
        p.drawRect(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    };
    s.words(275, 4, "GAME OPTIONS", QColor(128, 0, 0), 16);
    s.words(30, 40, "Lower Stake", QColor(128, 0, 0), 14);
    s.words(20, 255, "Number of bets", QColor(128, 0, 0), 14);
    s.words(202, 38, "Number of", QColor(128, 0, 0), 14);
    s.words(202, 54, "opponents", QColor(128, 0, 0), 14);
    s.words(186, 255, "   Initial cash", QColor(128, 0, 0), 14);
    s.words(475, 40, "OPPONENTS", QColor(128, 0, 0), 14);
    frame(2, 35, 157, 240); frame(162, 35, 317, 240);
    frame(2, 255, 157, 440); frame(162, 255, 317, 440);
    frame(322, 35, 790, 440);
    // Four choices for each group; the cap 999 is a marker for a tile without a number.
    const int blinds[4] = {20, 40, 100, 160}, caps[4] = {2, 3, 4, 999}, opp[4] = {1, 5, 7, 9};
    for (int i = 0; i < 4; ++i) {
        // Lays the four choices out two by two: i = 3 gives c = 1 and r = 1, so its first box
        // starts at x 85, y 155.
        const int c = i % 2, r = i / 2;
        const QColor maroon(128, 0, 0);
        // The box is filled first and the tile laid 5 pixels inside it, so the fill shows as a
        // border; maroon marks the selected choice.
        fill(7 + 78 * c, 75 + 80 * r, 73 + 78 * c, 131 + 80 * r, i == 1 ? maroon : Qt::white);
        s.picture("alumtr1.bmp", 12 + 78 * c, 80 + 80 * r);
        // Three digits start 3 pixels further left than two, which keeps the number near the
        // middle.
        s.number("digits.bmp", 6, blinds[i], 78 * c + (blinds[i] < 99 ? 35 : 32), 98 + 80 * r, 7);
        fill(7 + 78 * c, 285 + 80 * r, 73 + 78 * c, 341 + 80 * r, i == 3 ? maroon : Qt::white);
        s.picture("alumtr1.bmp", 12 + 78 * c, 290 + 80 * r);
        if (caps[i] != 999) s.number("digits.bmp", 6, caps[i], 78 * c + 35, 308 + 80 * r, 7);
        fill(168 + 78 * c, 75 + 80 * r, 234 + 78 * c, 131 + 80 * r, i == 3 ? maroon : Qt::white);
        s.picture("alumtr1.bmp", 173 + 78 * c, 80 + 80 * r);
        s.number("digits.bmp", 6, opp[i], 198 + 78 * c, 98 + 80 * r, 7);
        fill(168 + 78 * c, 285 + 80 * r, 234 + 78 * c, 341 + 80 * r, i == 3 ? maroon : Qt::white);
        s.picture("alumtr1.bmp", 173 + 78 * c, 290 + 80 * r);
        s.number("digits.bmp", 6, 1000 * (i + 1), 189 + 78 * c, 308 + 80 * r, 7);
    }
    const char* names[12] = {"Kirk", "Darren", "Kim", "Sol", "Linda", "Rod",
                             "Don", "Pablo", "Elvis", "Ross", "Ali", "Kevin"};
    // Runs parallel to names. Text is aligned left, so each name has its own start: Sol begins 18
    // pixels right of its picture's edge, the longer Darren 11.
    const int nameAt[12][2] = {{357, 85}, {476, 85}, {607, 85}, {733, 85}, {354, 205}, {484, 205},
                               {607, 205}, {726, 205}, {355, 325}, {481, 325}, {609, 325}, {728, 325}};
    for (int k = 0; k < 12; ++k) {
        const int c = k % 4, r = k / 4;
        // The first nine are shown as chosen, the last three as not chosen.
        const bool on = k < 9;
        s.picture("alum.bmp", 340 + 125 * c, 100 + 120 * r);
        const QColor band = on ? QColor(128, 0, 0) : Qt::white;
        // Four bands form a frame around the picture. This one reaches row 101 while the picture
        // starts at row 100, so it must follow the picture and precede the name written on it.
        fill(335 + 125 * c, 84 + 120 * r, 404 + 125 * c, 101 + 120 * r, band);
        fill(335 + 125 * c, 160 + 120 * r, 404 + 125 * c, 165 + 120 * r, band);
        fill(335 + 125 * c, 84 + 120 * r, 339 + 125 * c, 165 + 120 * r, band);
        fill(400 + 125 * c, 84 + 120 * r, 404 + 125 * c, 165 + 120 * r, band);
        s.words(nameAt[k][0], nameAt[k][1], names[k], on ? QColor(255, 255, 0) : QColor(128, 0, 0), 10);
        s.words(335 + 125 * c - 4, 171 + 120 * r, "Description line", QColor(128, 0, 0), 8);
    }
    s.picture("knp12.bmp", 588, 440);
    return s.canvas.save(QString::fromStdString(pngPath));
}

}  // namespace assets

namespace assets {

// The start screen on a wide screen: felt, the start picture, the table-size
// selector with the nine-player highlight, and stand-ins for the window's own
// controls at their places.
bool writeStartScene(const std::string& folder, const std::string& pngPath) {
    SceneCanvas s{folder, QImage(792, 550, QImage::Format_RGB32)};
    const QImage tile = s.load("fon.bmp");
    {
        QPainter p(&s.canvas);
        for (int y = 0; y < 550; y += 50)
            for (int x = 0; x < 792; x += 50) p.drawImage(x, y, tile);
    }
    s.picture("zstv8.bmp", geo::kStartAt.x, geo::kStartAt.y);
    s.picture("on_table.bmp", geo::kTableSizeStripAt.x, geo::kTableSizeStripAt.y);
    // The highlight goes on after the strip, or the strip would cover it.
    s.picture("ontb9.bmp", 457, 29);
    {
        QPainter p(&s.canvas);
        const geo::Box hole = geo::kStartErased;
        // The box includes both its end coordinates. Taking the felt at x % 50 and y % 50 matches
        // the tiling above, so the refilled area shows no seam.
        for (int y = hole.y0; y <= hole.y1; y += 1)
            for (int x = hole.x0; x <= hole.x1; ++x) s.canvas.setPixel(x, y, tile.pixel(x % 50, y % 50));
        p.setPen(Qt::black);
        // The white brush makes this box opaque, so the text inside it is written afterwards.
        p.setBrush(Qt::white);
        p.drawRect(QRect(573, 332, 99, 18));
    }
    s.words(575, 334, "Guest", Qt::black, 9);
    s.words(586, 225, "On", QColor(255, 255, 0), 12);
    s.words(648, 225, "Off", QColor(255, 255, 0), 12);
    s.words(578, 278, "Send e-mail", QColor(255, 255, 0), 11, false);
    return s.canvas.save(QString::fromStdString(pngPath));
}

}  // namespace assets
