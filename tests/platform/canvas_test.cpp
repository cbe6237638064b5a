// What the drawing primitives leave on the canvas, pixel for pixel.
#include "scratch_folder.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/library_error.h"

#include <chrono>
#include <random>
#include <cstdint>
#include <string>
#include <vector>
#include <thread>

using namespace platform;

namespace {

constexpr std::uint32_t kTeal = 0x008080, kRed = 0xFF0000, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class CanvasTest : public ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        canvas.setBrushColour(Colour::rgb(kRed));
        canvas.fillRect({0, 0, canvas.width(), canvas.height()});
        hooks().clearLog();
    }
    Canvas& canvas = mainCanvas();
};

// The ink's bounding box in a rectangle of the canvas (pixels differing from red).
Rect inkBox(Canvas& c, Rect area)
{
    Rect box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (c.pixel(x, y).value() != kRed) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

} // namespace

TEST_F(CanvasTest, WholePictureLeavesTealOutAndLogsItsDraw)
{
    writeBmp("chip.bmp", {{kTeal, kBlue, kTeal}, {kBlue, kWhite, kBlue}});
    canvas.draw(10, 20, Bitmap::load("chip.bmp"));
    const std::uint32_t expected[2][3] = {{kRed, kBlue, kRed}, {kBlue, kWhite, kBlue}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(canvas.pixel(10 + x, 20 + y).value(), expected[y][x]) << x << "," << y;
    EXPECT_EQ(canvas.pixel(13, 20).value(), kRed);   // nothing beyond the picture
    ASSERT_EQ(hooks().log().size(), 1u);
    const LogEntry& e = hooks().log()[0];
    EXPECT_EQ(e.kind, LogKind::Draw);
    EXPECT_EQ(e.name, "chip.bmp");
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 20);
    EXPECT_EQ(e.source, (Rect{0, 0, 3, 2}));
}

TEST_F(CanvasTest, StripCellIsCopiedOpaqueTealIncluded)
{
    // Three 2-pixel cells: blue, teal, white.
    writeBmp("digits.bmp", {{kBlue, kBlue, kTeal, kTeal, kWhite, kWhite}, {kBlue, kBlue, kTeal, kTeal, kWhite, kWhite}});
    const Bitmap strip = Bitmap::load("digits.bmp");
    canvas.copyRect({30, 40, 32, 42}, strip, {2, 0, 4, 2});
    canvas.copyRect({32, 40, 34, 42}, strip, {4, 0, 6, 2});
    for (int y = 40; y < 42; ++y) {
        EXPECT_EQ(canvas.pixel(30, y).value(), kTeal);
        EXPECT_EQ(canvas.pixel(31, y).value(), kTeal);
        EXPECT_EQ(canvas.pixel(32, y).value(), kWhite);
        EXPECT_EQ(canvas.pixel(33, y).value(), kWhite);
        EXPECT_EQ(canvas.pixel(34, y).value(), kRed);
    }
    ASSERT_EQ(hooks().entries(LogKind::Copy).size(), 2u);
    EXPECT_EQ(hooks().entries(LogKind::Copy)[0].source, (Rect{2, 0, 4, 2}));
    EXPECT_EQ(hooks().entries(LogKind::Copy)[0].dest, (Rect{30, 40, 32, 42}));
}

TEST_F(CanvasTest, PicturesAreClippedAtTheCanvasEdges)
{
    writeBmp("tile.bmp", solid(4, 4, kBlue));
    const Bitmap tile = Bitmap::load("tile.bmp");
    canvas.draw(-2, -2, tile);
    canvas.copyRect({canvas.width() - 2, canvas.height() - 2, canvas.width() + 2, canvas.height() + 2}, tile, {0, 0, 4, 4});
    EXPECT_EQ(canvas.pixel(0, 0).value(), kBlue);
    EXPECT_EQ(canvas.pixel(1, 1).value(), kBlue);
    EXPECT_EQ(canvas.pixel(2, 2).value(), kRed);
    EXPECT_EQ(canvas.pixel(canvas.width() - 1, canvas.height() - 1).value(), kBlue);
}

TEST_F(CanvasTest, LineLeavesOutItsEndPixel)
{
    struct Case { int x1, y1, x2, y2; std::vector<std::pair<int, int>> drawn; std::pair<int, int> end; };
    const Case cases[] = {
        {100, 100, 104, 100, {{100, 100}, {101, 100}, {102, 100}, {103, 100}}, {104, 100}},
        {110, 100, 110, 103, {{110, 100}, {110, 101}, {110, 102}}, {110, 103}},
        {120, 100, 117, 103, {{120, 100}, {119, 101}, {118, 102}}, {117, 103}},
        {130, 105, 133, 102, {{130, 105}, {131, 104}, {132, 103}}, {133, 102}},
        {140, 100, 140, 100, {}, {140, 100}},
    };
    canvas.setPenColour(Colour::rgb(kWhite));
    for (const Case& c : cases) {
        canvas.moveTo(c.x1, c.y1);
        canvas.lineTo(c.x2, c.y2);
        for (auto [x, y] : c.drawn)
            EXPECT_EQ(canvas.pixel(x, y).value(), kWhite) << x << "," << y;
        EXPECT_EQ(canvas.pixel(c.end.first, c.end.second).value(), kRed) << "end of line to " << c.x2 << "," << c.y2;
    }
    // The pen stays at the end, so a second lineTo continues from there.
    canvas.moveTo(200, 200);
    canvas.lineTo(203, 200);
    canvas.lineTo(203, 202);
    EXPECT_EQ(canvas.pixel(203, 200).value(), kWhite);
    EXPECT_EQ(canvas.pixel(203, 201).value(), kWhite);
    EXPECT_EQ(canvas.pixel(203, 202).value(), kRed);
}

TEST_F(CanvasTest, FilledRectangleLeavesOutRightAndBottomEdges)
{
    canvas.setBrushColour(Colour::rgb(kBlue));
    canvas.fillRect({5, 6, 8, 9});
    EXPECT_EQ(inkBox(canvas, {0, 0, 20, 20}), (Rect{5, 6, 8, 9}));
}

class TextAnchor : public CanvasTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TextAnchor, TextStandsWithItsTopLeftCornerAtThePoint)
{
    const char* face = GetParam();
    ASSERT_TRUE(faceInstalled(face)) << face << " maps to " << mappedFamily(face) << ", not installed";
    canvas.setFontName(face);
    canvas.setFontSize(15);
    canvas.setFontColour(Colour::rgb(kWhite));
    // Moving the point moves the ink by exactly as much, and the ink sits
    // just right of and below the point, within the line's height.
    canvas.textOut(100, 100, "HH");
    const Rect a = inkBox(canvas, {80, 80, 200, 160});
    canvas.textOut(300, 217, "HH");
    const Rect b = inkBox(canvas, {280, 197, 400, 277});
    ASSERT_GT(a.width(), 0) << face;
    EXPECT_EQ(b.left - a.left, 200);
    EXPECT_EQ(b.top - a.top, 117);
    EXPECT_GE(a.left, 100);
    EXPECT_LE(a.left, 104);
    EXPECT_GE(a.top, 100);
    EXPECT_LE(a.top, 100 + 12);   // 15 pt is 20 px; a capital stands below the internal leading
    EXPECT_LE(a.bottom, 100 + 26);
    // The background between the letters stays as it was (transparent).
    EXPECT_EQ(canvas.pixel(a.left + a.width() / 4, a.top + 1).value(), kRed);
    const auto texts = hooks().entries(LogKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].name, "HH");
    EXPECT_EQ(texts[0].extra, face);
    EXPECT_EQ(texts[0].value, 20);
}

INSTANTIATE_TEST_SUITE_P(MappedFaces, TextAnchor,
                         ::testing::Values("Times New Roman", "MS Serif", "Arial", "Courier New", "Tahoma", "Georgia",
                                           "Palatino Linotype", "Garamond"));

TEST(FontMapping, EveryFaceOfTheGameMapsToAnInstalledFamilyOfItsKind)
{
    struct Case { const char* windows; const char* family; };
    const Case cases[] = {{"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
                          {"Courier New", "Liberation Mono"}, {"times new roman", "Liberation Serif"}};
    for (const Case& c : cases)
        EXPECT_EQ(mappedFamily(c.windows), c.family);
    for (const char* const* n = mappedFaceNames(); *n; ++n)
        EXPECT_TRUE(faceInstalled(*n)) << *n;
    EXPECT_EQ(pointsToPixels(15), 20);
    EXPECT_EQ(pointsToPixels(9), 12);
    EXPECT_EQ(Font::points("Arial", 12).pixelHeight, 16);
}

TEST_F(CanvasTest, UnreadablePictureRaisesTheLibraryErrorEveryTime)
{
    writeText("broken.bmp", "not a picture");
    for (const char* name : {"missing.bmp", "broken.bmp"}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Bitmap::load(name);
                ADD_FAILURE() << name << " loaded";
            } catch (const LibraryError& e) {
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            }
        }
    }
}

TEST_F(CanvasTest, PictureIsFoundWhateverTheCaseOfItsNameAndReReadWhenItChanges)
{
    writeBmp("Card_SP2.BMP", solid(2, 2, kBlue));
    EXPECT_EQ(Bitmap::load("card_sp2.bmp").pixel(0, 0).value(), kBlue);
    // A rewritten file is read again, not served from memory, once the
    // picture's short trust has run out.
    std::filesystem::remove("Card_SP2.BMP");
    writeBmp("card_sp2.bmp", solid(3, 2, kWhite));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const Bitmap b = Bitmap::load("card_sp2.bmp");
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.pixel(0, 0).value(), kWhite);
    std::filesystem::remove("card_sp2.bmp");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_THROW(Bitmap::load("card_sp2.bmp"), LibraryError);
}

namespace {

// The pixels of a canvas rectangle, row by row.
std::vector<std::uint32_t> pixelsOf(Canvas& c, Rect r)
{
    std::vector<std::uint32_t> px;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) px.push_back(c.pixel(x, y).value());
    return px;
}

struct FaceChange {
    const char* what;
    void (*change)(Font&);
};

} // namespace

// A text written again in the same font is the same ink, wherever and
// however often it is written; any change of the font or its colour in
// between shows in the ink, and the width asked follows the font too.
TEST_F(CanvasTest, TextWrittenAgainIsTheSameInkAndEveryFontChangeShows)
{
    const FaceChange changes[] = {
        {"face", [](Font& f) { f.name = "Arial"; }},
        {"size", [](Font& f) { f.pixelHeight += 3; }},
        {"bold", [](Font& f) { f.bold = true; }},
        {"italic", [](Font& f) { f.italic = true; }},
        {"underline", [](Font& f) { f.underline = true; }},
        {"colour", [](Font& f) { f.colour = Colour::rgb(kBlue); }},
    };
    const Font first = Font::points("Times New Roman", 15);
    const std::string text = "Pot: 12345 All-In";
    for (const FaceChange& c : changes) {
        canvas.fillRect({0, 0, canvas.width(), canvas.height()});
        canvas.setFont(first);
        canvas.textOut(10, 10, text);
        const int width = canvas.textWidth(text);
        Font other = first;
        c.change(other);
        canvas.setFont(other);
        canvas.textOut(10, 110, text);
        const int otherWidth = canvas.textWidth(text);
        canvas.setFont(first);
        canvas.textOut(10, 210, text);
        canvas.textOut(10, 210, text);   // twice on the same spot: the ink blends over itself
        canvas.textOut(10, 310, text);
        const std::vector<std::uint32_t> ink = pixelsOf(canvas, {0, 0, 300, 50});
        EXPECT_TRUE(ink != std::vector<std::uint32_t>(ink.size(), kRed)) << c.what;
        EXPECT_TRUE(pixelsOf(canvas, {0, 100, 300, 150}) != ink) << c.what;
        EXPECT_TRUE(pixelsOf(canvas, {0, 300, 300, 350}) == ink) << c.what;
        EXPECT_TRUE(pixelsOf(canvas, {0, 200, 300, 250}) != ink) << c.what;   // darker where antialiased twice
        EXPECT_EQ(canvas.textWidth(text), width) << c.what;
        if (std::string(c.what) != "colour" && std::string(c.what) != "underline") {
            EXPECT_NE(otherWidth, width) << c.what;
        }
    }
}

namespace {

// A picture of w x h pixels from a seeded generator, teal holes where asked.
Pixels patternPicture(std::mt19937& rng, int w, int h, bool holes)
{
    Pixels rows(static_cast<std::size_t>(h));
    for (auto& row : rows) row.resize(static_cast<std::size_t>(w));
    for (auto& row : rows)
        for (auto& px : row) px = holes && rng() % 3 == 0 ? kTeal : rng() & 0xFFFFFF;
    return rows;
}

bool sameImage(Canvas& a, Canvas& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y).value() != b.pixel(x, y).value()) return false;
    return true;
}

} // namespace

// Drawing is carried out when the pixels are wanted, leaving out what a later
// opaque copy or fill covers: a canvas read only now and then shows exactly
// the pixels of one read after every single drawing, over seeded mixes of
// tiled erases, opaque and teal-holed pictures, strip cells reaching past
// their picture, stretched copies, fills, lines and text.
TEST_F(CanvasTest, DrawingReadLateShowsThePixelsOfDrawingReadAtOnce)
{
    const unsigned seed = 20261219;
    std::mt19937 rng(seed);
    writeBmp("tile.bmp", patternPicture(rng, 50, 50, false));
    writeBmp("box.bmp", patternPicture(rng, 40, 20, false));
    writeBmp("chip.bmp", patternPicture(rng, 12, 12, true));
    writeBmp("strip.bmp", patternPicture(rng, 70, 10, false));
    const Bitmap tile = Bitmap::load("tile.bmp"), box = Bitmap::load("box.bmp");
    const Bitmap chip = Bitmap::load("chip.bmp"), strip = Bitmap::load("strip.bmp");
    Canvas late(300, 200), atOnce(300, 200);
    auto both = [&](auto&& draw) {
        draw(late);
        draw(atOnce);
        (void)atOnce.pixel(0, 0);   // carries its drawing out now
    };
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int step = 0; step < 4000; ++step) {
        const int x = pick(340) - 20, y = pick(240) - 20;
        switch (pick(10)) {
        case 0: {   // an erase in 50-pixel tiles, row by row, as the table's background
            const int right = x + pick(200), bottom = y + pick(150);
            for (int py = y; py < bottom; py = std::min((py / 50 + 1) * 50, bottom))
                for (int px = x; px < right;) {
                    const int pr = std::min((px / 50 + 1) * 50, right), pb = std::min((py / 50 + 1) * 50, bottom);
                    both([&](Canvas& c) { c.copyRect({px, py, pr, pb}, tile, {px % 50, py % 50, px % 50 + pr - px, py % 50 + pb - py}); });
                    px = pr;
                }
            break;
        }
        case 1: both([&](Canvas& c) { c.draw(x, y, box); }); break;
        case 2: both([&](Canvas& c) { c.draw(x, y, chip); }); break;
        case 3: {
            const int cell = pick(8) * 10;   // the last cells reach past the strip
            both([&](Canvas& c) { c.copyRect({x, y, x + 10, y + 10}, strip, {cell, 0, cell + 10, 10}); });
            break;
        }
        case 4: {
            const Rect dest{x, y, x + 25 + pick(40), y + 5 + pick(30)};
            both([&](Canvas& c) { c.copyRect(dest, box, {0, 0, 40, 20}); });
            break;
        }
        case 5: {
            const Colour colour = Colour::rgb(rng() & 0xFFFFFF);
            const Rect r{x, y, x + pick(120), y + pick(90)};
            both([&](Canvas& c) { c.setBrushColour(colour); c.fillRect(r); });
            break;
        }
        case 6: {
            const Colour colour = Colour::rgb(rng() & 0xFFFFFF);
            const int x1 = pick(300), y1 = pick(200);
            both([&](Canvas& c) { c.setPenColour(colour); c.moveTo(x, y); c.lineTo(x1, y1); });
            break;
        }
        case 7: case 8: {
            Font f = Font::pixels(pick(2) ? "Times New Roman" : "Arial", 9 + pick(14), pick(2) == 0);
            f.colour = Colour::rgb(rng() & 0xFFFFFF);
            const std::string text = std::to_string(rng() % 100000) + (pick(2) ? " Pot" : "");
            both([&](Canvas& c) { c.setFont(f); c.textOut(x, y, text); });
            break;
        }
        default:
            if (pick(40) == 0) {
                both([&](Canvas& c) { c.setBackground(Colour::rgb(rng() & 0xFFFFFF)); });
                const Colour bg = Colour::rgb(rng() & 0xFFFFFF);
                both([&](Canvas& c) { c.setBackground(bg); c.clear(); });
            }
            break;
        }
        if (step % 500 == 499) {
            ASSERT_TRUE(sameImage(late, atOnce)) << "seed " << seed << " step " << step;
        }
    }
    EXPECT_TRUE(sameImage(late, atOnce)) << "seed " << seed;
}
