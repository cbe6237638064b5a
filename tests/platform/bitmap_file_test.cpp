// A loaded picture holds, pixel for pixel, what its .bmp file stores: the
// rows from the bottom up (or from the top down for a negative height),
// each padded to four bytes, blue green red per pixel, or palette indexes.
#include "scratch_folder.h"

#include "platform/bitmap.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Bytes = std::vector<unsigned char>;

std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

Bytes readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The colour a file stores at (x, y), y counted from the top, for 24-bit
// and 8-bit uncompressed files.
std::uint32_t storedColour(const Bytes& file, int x, int y)
{
    const std::uint32_t offset = le32(file, 10), header = le32(file, 14);
    const int width = int(le32(file, 18)), height = int(std::int32_t(le32(file, 22)));
    const int bits = file[28] | file[29] << 8;
    const int rows = height < 0 ? -height : height;
    const std::size_t stride = (std::size_t(width) * std::size_t(bits) / 8 + 3) & ~std::size_t(3);
    const std::size_t row = std::size_t(height < 0 ? y : rows - 1 - y);
    const unsigned char* at = &file[offset + row * stride];
    const unsigned char* bgr =
        bits == 24 ? at + 3 * x : &file[14 + header + 4 * std::size_t(at[x])];   // palette entries: b g r 0
    return std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
}

void expectStoredPixels(const std::string& name)
{
    SCOPED_TRACE(name);
    const Bytes file = readFile(name);
    ASSERT_GE(file.size(), 54u);
    const Bitmap b = Bitmap::load(name);
    const int height = int(std::int32_t(le32(file, 22)));
    ASSERT_EQ(b.width(), int(le32(file, 18)));
    ASSERT_EQ(b.height(), height < 0 ? -height : height);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_EQ(b.pixel(x, y).value(), storedColour(file, x, y)) << "at " << x << ", " << y;
}

// A file of the given depth and row order with seeded pixels.
void writeFile(const std::string& name, int width, int height, int bits, bool topDown, std::uint32_t seed)
{
    const int paletteSize = bits == 8 ? 256 * 4 : 0;
    const std::size_t stride = (std::size_t(width) * std::size_t(bits) / 8 + 3) & ~std::size_t(3);
    const std::uint32_t offset = 54 + std::uint32_t(paletteSize);
    Bytes out(offset + stride * std::size_t(height), 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = (v >> (8 * i)) & 0xFF;
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, std::uint32_t(out.size()));
    put32(10, offset);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(topDown ? -height : height));
    out[26] = 1;
    out[28] = static_cast<unsigned char>(bits);
    put32(34, std::uint32_t(stride * std::size_t(height)));
    if (bits == 8) put32(46, 256);
    std::uint32_t state = seed;
    for (std::size_t i = 54; i < out.size(); ++i) {
        state = state * 1103515245u + 12345u;
        if (i < offset && (i - 54) % 4 == 3) continue;   // a palette entry's fourth byte stays 0
        out[i] = static_cast<unsigned char>(state >> 16);
    }
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

class BitmapFile : public ScratchFolder {};

} // namespace

// Every padding of a row (widths 1 to 8), one and several rows, both row
// orders and both depths the format stores without compression here.
TEST_F(BitmapFile, EveryPixelIsTheOneTheFileStores)
{
    struct Case {
        int bits;
        bool topDown;
    };
    const Case cases[] = {{24, false}, {24, true}, {8, false}};
    std::uint32_t seed = 20261219;
    for (const Case& c : cases)
        for (int width = 1; width <= 8; ++width)
            for (int height : {1, 2, 5}) {
                const std::string name = "p" + std::to_string(c.bits) + (c.topDown ? "t" : "b") +
                                         std::to_string(width) + "x" + std::to_string(height) + ".bmp";
                writeFile(name, width, height, c.bits, c.topDown, ++seed);
                expectStoredPixels(name);
            }
}

// The game's own pictures, every one in the run folder.
TEST(BitmapGameFiles, EveryPictureHoldsWhatItsFileStores)
{
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".bmp") continue;
        expectStoredPixels(name);
        ++seen;
    }
    EXPECT_GT(seen, 50) << "the run folder should hold the game's pictures";
}
