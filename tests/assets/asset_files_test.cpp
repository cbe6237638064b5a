// The pictures, icon and sounds in the run folder: every file the game can
// open is there and has the shape the drawing and sound code rely on. The list
// of files is the generator's own table, so the two cannot drift apart; the
// strip and tile sizes are checked against the drawing code's numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/geometry.h"

namespace {

using assets::AssetSpec;
using assets::Kind;

std::vector<uint8_t> readFile(std::string_view name) {
    std::ifstream f(std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// A decoded 24-bit bitmap, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

// Reads an uncompressed 24-bit .bmp; fails the test on anything else.
Bitmap readBmp(std::string_view name) {
    const std::vector<uint8_t> b = readFile(name);
    Bitmap bmp;
    EXPECT_GE(b.size(), 54u) << name;
    if (b.size() < 54) return bmp;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    const uint32_t offset = le32(b, 10);
    const int w = static_cast<int32_t>(le32(b, 18));
    const int h = static_cast<int32_t>(le32(b, 22));
    EXPECT_EQ(le32(b, 14), 40u) << name << ": info header";
    EXPECT_EQ(le16(b, 26), 1) << name << ": planes";
    EXPECT_EQ(le16(b, 28), 24) << name << ": bits per pixel";
    EXPECT_EQ(le32(b, 30), 0u) << name << ": compression";
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);  // bottom-up, as the class library expects
    if (w <= 0 || h <= 0 || b.size() < offset + stride * h) {
        ADD_FAILURE() << name << ": truncated pixel data";
        return bmp;
    }
    bmp.width = w;
    bmp.height = h;
    bmp.px.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const size_t row = offset + stride * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const size_t p = row + 3 * x;
            bmp.px[static_cast<size_t>(y) * w + x] = b[p + 2] << 16 | b[p + 1] << 8 | b[p];
        }
    }
    return bmp;
}

bool nearTeal(uint32_t c) {
    const int r = c >> 16 & 0xff, g = c >> 8 & 0xff, b = c & 0xff;
    return std::abs(r - 0) <= 6 && std::abs(g - 128) <= 6 && std::abs(b - 128) <= 6;
}

TEST(AssetFiles, EveryFileTheGameOpensIsInTheRunFolder) {
    for (const AssetSpec& a : assets::kAssets) {
        std::ifstream f{std::string(a.file)};
        EXPECT_TRUE(f.good()) << a.file << " is missing from the run folder";
    }
}

TEST(AssetFiles, ListHoldsEveryCardOnceByCardCode) {
    std::set<int> cards;
    for (const AssetSpec& a : assets::kAssets)
        if (a.imageType >= 0 && a.imageType <= 52) {
            EXPECT_TRUE(cards.insert(a.imageType).second);
        }
    EXPECT_EQ(cards.size(), 53u);
    // The faces whose names break the suit's pattern, and some ordinary ones.
    const std::pair<int, std::string_view> names[] = {
        {0, "card_sp2.bmp"},  {8, "card_s10.bmp"},  {9, "cardj_sp.bmp"},  {12, "card_spa.bmp"},
        {21, "card_c10.bmp"}, {36, "card_dmq.bmp"}, {37, "card_hrd.bmp"}, {38, "card_dma.bmp"},
        {47, "card_h10.bmp"}, {50, "card_hrk.bmp"}, {52, "card_shr.bmp"}};
    for (const auto& [type, file] : names) {
        bool found = false;
        for (const AssetSpec& a : assets::kAssets) found |= a.imageType == type && a.file == file;
        EXPECT_TRUE(found) << type << " should be " << file;
    }
}

TEST(AssetFiles, BitmapsAreReadable24BitPicturesOfTheListedSize) {
    for (const AssetSpec& a : assets::kAssets) {
        if (!assets::isBitmap(a)) continue;
        SCOPED_TRACE(std::string(a.file));
        const Bitmap bmp = readBmp(a.file);
        EXPECT_EQ(bmp.width, a.width);
        EXPECT_EQ(bmp.height, a.height);
    }
}

// Cell widths and counts the drawing code uses for each strip.
struct StripNeed { std::string_view file; int cellWidth; int cells; };
constexpr StripNeed kStripNeeds[] = {
    {"digits.bmp", 6, 10},  {"newdig3.bmp", 6, 10}, {"newdig1.bmp", 6, 10},
    {"big_dig_.bmp", 10, 10}, {"bets.bmp", 37, 7}, {"names1.bmp", 37, 13},
    {"combin.bmp", 100, 9},
};

TEST(AssetFiles, StripsHoldTheirCellsAtTheFixedWidths) {
    for (const StripNeed& need : kStripNeeds) {
        SCOPED_TRACE(std::string(need.file));
        const AssetSpec* a = assets::findAsset(need.file);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->cellWidth, need.cellWidth);
        EXPECT_EQ(a->cellCount, need.cells);
        const Bitmap bmp = readBmp(need.file);
        EXPECT_EQ(bmp.width, need.cellWidth * need.cells);
        // Every cell carries something drawn: it is not one flat colour.
        for (int cell = 0; cell < need.cells && bmp.width > 0; ++cell) {
            std::set<uint32_t> colours;
            for (int y = 0; y < bmp.height; ++y)
                for (int x = cell * need.cellWidth; x < (cell + 1) * need.cellWidth; ++x)
                    colours.insert(bmp.at(x, y));
            EXPECT_GT(colours.size(), 4u) << "cell " << cell << " is empty";
        }
    }
    const Bitmap tile = readBmp("fon.bmp");
    EXPECT_EQ(tile.width, 50);
    EXPECT_EQ(tile.height, 50);
    const Bitmap bar = readBmp("lin.bmp");
    EXPECT_EQ(bar.width, 7);
    EXPECT_GE(bar.height, 102);  // the full bar at high speed
}

TEST(AssetFiles, SeeThroughPicturesUseExactTealAndOpaqueOnesNone) {
    for (const AssetSpec& a : assets::kAssets) {
        if (!assets::isBitmap(a)) continue;
        SCOPED_TRACE(std::string(a.file));
        const Bitmap bmp = readBmp(a.file);
        if (bmp.width == 0) continue;
        int teal = 0, fringe = 0;
        for (uint32_t c : bmp.px) {
            if (c == static_cast<uint32_t>(assets::kTeal)) ++teal;
            else if (nearTeal(c)) ++fringe;
        }
        // Near-teal pixels would show as a teal halo: nothing may be blended with it.
        EXPECT_EQ(fringe, 0);
        if (a.transparent) {
            EXPECT_EQ(bmp.at(0, 0), static_cast<uint32_t>(assets::kTeal)) << "corner is not see-through";
            EXPECT_LT(teal, bmp.width * bmp.height) << "nothing is drawn";
        } else {
            // Strips, the tile, the gauge bar and the plates are copied opaque.
            EXPECT_EQ(teal, 0);
        }
    }
}

TEST(AssetFiles, CardsLieInsideTheEraseBoxesOfAFoldedSeat) {
    for (const AssetSpec& a : assets::kAssets) {
        if (a.imageType < 0 || a.imageType > 52) continue;
        SCOPED_TRACE(std::string(a.file));
        const Bitmap bmp = readBmp(a.file);
        ASSERT_EQ(bmp.width, assets::kCardWidth);
        for (int y = 0; y < bmp.height; ++y) {
            const bool body = y >= assets::kCardBodyTop &&
                              y < assets::kCardBodyTop + assets::kCardBodyHeight;
            int drawn = 0;
            for (int x = 0; x < bmp.width; ++x) drawn += bmp.at(x, y) != static_cast<uint32_t>(assets::kTeal);
            if (body) {
                EXPECT_GT(drawn, 0) << "row " << y;
            } else {
                EXPECT_EQ(drawn, 0) << "row " << y;
            }
        }
    }
}

// The captions of clickable pictures sit where the clicks are taken: the
// middle of each click region is painted, not see-through.
struct Clickable { std::string_view file; assets::geo::Point at; assets::geo::Box region; };
constexpr Clickable kClickables[] = {
    {"bet4_.bmp", assets::geo::kBetPanelAt, assets::geo::kTimesTwo},
    {"bet4_.bmp", assets::geo::kBetPanelAt, assets::geo::kAllInButton},
    {"bet4_.bmp", assets::geo::kBetPanelAt, assets::geo::kResetButton},
    {"bet44.bmp", assets::geo::kLowerBarAt, assets::geo::kCallOrCheck},
    {"bet44.bmp", assets::geo::kLowerBarAt, assets::geo::kFold},
    {"bet44.bmp", assets::geo::kLowerBarAt, assets::geo::kRaiseOk},
    {"bet_2.bmp", assets::geo::kLowerBarAt, assets::geo::kRaiseOk},
    {"knp362.bmp", assets::geo::kLimitButtonsAt, assets::geo::kLimitCall},
    {"knp361.bmp", assets::geo::kLimitButtonsAt, assets::geo::kLimitFold},
    {"kn11a.bmp", assets::geo::kNextHandAt, assets::geo::kNextHand},
    {"knp38.bmp", assets::geo::kGaugeAt, assets::geo::kSpeedUp},
    {"knp38.bmp", assets::geo::kGaugeAt, assets::geo::kSpeedDown},
    {"zstv8.bmp", assets::geo::kStartAt, assets::geo::kPlay},
    {"zstv8.bmp", assets::geo::kStartAt, assets::geo::kQuit},
    {"knp12.bmp", assets::geo::kOptionsOkAt, assets::geo::kOptionsOk},
};

TEST(AssetFiles, ClickablePicturesArePaintedUnderTheirClickRegions) {
    for (const Clickable& c : kClickables) {
        SCOPED_TRACE(std::string(c.file));
        const Bitmap bmp = readBmp(c.file);
        const assets::geo::Box r = assets::geo::local(c.region, c.at);
        const int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
        ASSERT_GE(r.x0, 0);
        ASSERT_GE(r.y0, 0);
        ASSERT_LT(cx, bmp.width);
        ASSERT_LT(cy, bmp.height);
        EXPECT_NE(bmp.at(cx, cy), static_cast<uint32_t>(assets::kTeal));
    }
    // The start screen strip that is covered with felt again holds nothing.
    const Bitmap start = readBmp("zstv8.bmp");
    const assets::geo::Box hole = assets::geo::local(assets::geo::kStartErased, assets::geo::kStartAt);
    for (int y = hole.y0; y <= hole.y1 && y < start.height; ++y)
        for (int x = hole.x0; x <= hole.x1 && x < start.width; ++x)
            ASSERT_EQ(start.at(x, y), static_cast<uint32_t>(assets::kTeal)) << x << "," << y;
}

// A character picture lies wholly in the rows its seat keeps to itself, in
// both rows of seats, and each cell carries its face and a light name.
TEST(AssetFiles, PortraitsKeepClearOfTheCardsAndChipsAroundThem) {
    using namespace assets::geo;
    const Bitmap bmp = readBmp("names1.bmp");
    ASSERT_EQ(bmp.height, kPortraitRows);
    EXPECT_LE(kPortraitBottomRowY + bmp.height, kFoldedCardsEraseTop);
    EXPECT_LE(kPortraitTopRowY + bmp.height, kTopStackEraseTop);
    EXPECT_GE(kPortraitTopRowY, kTopCardsEraseEnd);
    EXPECT_GE(bmp.height, 8) << "too low for a readable name";
    const auto light = [](uint32_t c) { return (c >> 16 & 0xff) > 200 && (c >> 8 & 0xff) > 200 && (c & 0xff) > 200; };
    for (int cell = 0; cell < 13 && bmp.width == 37 * 13; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        int faceColours = 0, nameInk = 0;
        std::set<uint32_t> face;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.height; ++x) face.insert(bmp.at(37 * cell + x, y));
            for (int x = bmp.height; x < 37; ++x) nameInk += light(bmp.at(37 * cell + x, y));
        }
        faceColours = static_cast<int>(face.size());
        EXPECT_GT(faceColours, 8) << "no face at the left end";
        EXPECT_GE(nameInk, 4) << "no name beside the face";
    }
}

// The slider control lies over the bet panel's top band with its own groove
// and ticks; under it, where the game writes the quick amounts, the band is
// one clear light surface with no line of its own.
TEST(AssetFiles, BetPanelBandIsClearUnderTheQuickAmounts) {
    using namespace assets::geo;
    const Bitmap bmp = readBmp("bet4_.bmp");
    ASSERT_EQ(bmp.width, 290);
    const Box clear = local({kQuickAmounts.x0, kSliderTrack.y0, kQuickAmounts.x1,
                             kSliderTrack.y0 + kSliderControlHeight - 1},
                            kBetPanelAt);
    for (int y = clear.y0; y <= clear.y1; ++y)
        for (int x = clear.x0; x <= clear.x1; ++x) {
            const uint32_t c = bmp.at(x, y);
            const int luma = (299 * (c >> 16 & 0xff) + 587 * (c >> 8 & 0xff) + 114 * (c & 0xff)) / 1000;
            ASSERT_GE(luma, 180) << x << "," << y << " is drawn on";
        }
}

// The sound icon keeps to the columns a wide window shows of it.
TEST(AssetFiles, SoundIconsStayInsideTheWideWindow) {
    for (std::string_view file : {"grobel.bmp", "grobelof.bmp"}) {
        SCOPED_TRACE(std::string(file));
        const Bitmap bmp = readBmp(file);
        int drawn = 0;
        for (int y = 0; y < bmp.height; ++y)
            for (int x = 0; x < bmp.width; ++x) {
                const bool seeThrough = bmp.at(x, y) == static_cast<uint32_t>(assets::kTeal);
                if (x >= assets::geo::kSoundIconSeenColumns) {
                    ASSERT_TRUE(seeThrough) << x << "," << y;
                }
                drawn += !seeThrough;
            }
        EXPECT_GT(drawn, 600);  // a disc of about 33 pixels
    }
}

TEST(AssetFiles, SoundsAreShortClean16BitPcm) {
    for (const AssetSpec& a : assets::kAssets) {
        if (a.kind != Kind::Sound) continue;
        SCOPED_TRACE(std::string(a.file));
        const std::vector<uint8_t> b = readFile(a.file);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
        EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "fmt ");
        EXPECT_EQ(le16(b, 20), 1) << "PCM";
        const int channels = le16(b, 22);
        const uint32_t rate = le32(b, 24);
        EXPECT_EQ(le16(b, 34), 16) << "bits per sample";
        EXPECT_TRUE(channels == 1 || channels == 2);
        EXPECT_GE(rate, 11025u);
        EXPECT_EQ(le32(b, 4), b.size() - 8);
        ASSERT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        const uint32_t bytes = le32(b, 40);
        ASSERT_EQ(bytes, b.size() - 44);
        const double seconds = bytes / 2.0 / channels / rate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 1.0);  // the synchronous ones pace play: keep them short
        int peak = 0, clipped = 0;
        for (size_t i = 44; i + 1 < b.size(); i += 2) {
            const int v = static_cast<int16_t>(le16(b, i));
            peak = std::max(peak, std::abs(v));
            clipped += std::abs(v) >= 32767;
        }
        EXPECT_GT(peak, 8000) << "too quiet";
        EXPECT_EQ(clipped, 0);
        // Starts and ends at silence, so it never clicks.
        EXPECT_LT(std::abs(static_cast<int16_t>(le16(b, 44))), 200);
        EXPECT_LT(std::abs(static_cast<int16_t>(le16(b, b.size() - 2))), 200);
    }
}

TEST(AssetFiles, IconIsAValidIcoFile) {
    const std::vector<uint8_t> b = readFile("kng.ico");
    ASSERT_GE(b.size(), 22u);
    EXPECT_EQ(le16(b, 0), 0);
    EXPECT_EQ(le16(b, 2), 1) << "icon, not cursor";
    const int count = le16(b, 4);
    ASSERT_GE(count, 1);
    ASSERT_GE(b.size(), 6u + 16u * count);
    bool has32 = false;
    for (int i = 0; i < count; ++i) {
        const size_t e = 6 + 16 * static_cast<size_t>(i);
        const int w = b[e] == 0 ? 256 : b[e];
        has32 |= w == 32;
        const uint32_t size = le32(b, e + 8), offset = le32(b, e + 12);
        ASSERT_LE(static_cast<size_t>(offset) + size, b.size()) << "entry " << i;
        ASSERT_GE(size, 40u);
        const bool png = b[offset] == 0x89 && b[offset + 1] == 'P';
        EXPECT_TRUE(png || le32(b, offset) == 40u) << "entry " << i << " holds no image";
        if (!png) {
            EXPECT_EQ(static_cast<int>(le32(b, offset + 4)), w);
            EXPECT_EQ(static_cast<int>(le32(b, offset + 8)), 2 * w);  // colour and mask
        }
    }
    EXPECT_TRUE(has32) << "no 32 x 32 image for the title bar";
}

}  // namespace
