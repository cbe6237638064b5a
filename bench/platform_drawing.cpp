// The drawing primitives on the platform's canvas: a full-window erase with
// the 50 x 50 background tile at 1000 x 750, and the 53 card pictures.
// Each draw asks for its picture by file name, as the table drawing does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/test_hooks.h"
#include "presentation/table_layout.h"
#include "tests/platform/picture_files.h"

namespace {

// A scratch run folder with a tile and 53 card-sized pictures.
struct PictureFolder {
    PictureFolder()
    {
        char tmpl[] = "/tmp/platform-bench-XXXXXX";
        folder = mkdtemp(tmpl);
        std::filesystem::current_path(folder);
        Pixels tile = solid(50, 50, 0x1E6B2E);
        for (int i = 0; i < 50; ++i) tile[i][(i * 7) % 50] = 0x2A8040;
        writeBmp("fon.bmp", tile);
        for (int c = 0; c < 53; ++c) {
            Pixels card = solid(66, 96, 0xFFFFFF);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4 - y; ++x) card[y][x] = 0x008080;   // rounded corner, transparent
            card[48][33] = 0x000000 + c;
            writeBmp("card" + std::to_string(c) + ".bmp", card);
        }
        platform::hooks().setLogging(false);
        platform::mainCanvas().resize(1000, 750);
    }
    ~PictureFolder() { std::filesystem::remove_all(folder); }
    std::string folder;
};

PictureFolder& pictures()
{
    static PictureFolder p;
    return p;
}

void FullWindowEraseWithTile(benchmark::State& state)
{
    pictures();
    platform::Canvas& canvas = platform::mainCanvas();
    for (auto _ : state) {
        for (int top = 0; top < 750; top += 50)
            for (int left = 0; left < 1000; left += 50)
                canvas.copyRect({left, top, left + 50, top + 50}, platform::Bitmap::load("fon.bmp"), {0, 0, 50, 50});
        benchmark::ClobberMemory();
    }
    state.counters["tiles"] = 300;
}
BENCHMARK(FullWindowEraseWithTile)->Unit(benchmark::kMillisecond);

void FullWindowEraseReadingTheFileEachTime(benchmark::State& state)
{
    // Without the kept decoded pictures: every piece decodes the file again.
    pictures();
    platform::Canvas& canvas = platform::mainCanvas();
    for (auto _ : state) {
        for (int top = 0; top < 750; top += 50)
            for (int left = 0; left < 1000; left += 50) {
                platform::clearBitmapCache();
                canvas.copyRect({left, top, left + 50, top + 50}, platform::Bitmap::load("fon.bmp"), {0, 0, 50, 50});
            }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullWindowEraseReadingTheFileEachTime)->Unit(benchmark::kMillisecond);

void GameEraseOfTheWholeLargeLayout(benchmark::State& state)
{
    // The table's own full clear, (0, 581, 0, 796) in the 1000 x 750 layout:
    // the game cuts it into tile pieces on the 50-pixel grid itself.
    pictures();
    applyLayout({100, 70, 145, 185});
    platform::hooks().setLogging(true);
    platform::hooks().clearLog();
    game.eraseRect(0, 581, 0, 796);
    const std::size_t pieces = platform::hooks().entries(platform::LogKind::Copy).size();
    platform::hooks().setLogging(false);
    state.counters["pieces"] = double(pieces);
    if (pieces < 280)
        state.SkipWithError("the erase did not cover the window");
    for (auto _ : state) {
        game.eraseRect(0, 581, 0, 796);
        benchmark::ClobberMemory();
    }
    applyLayout({0, 0, 0, 185});
}
BENCHMARK(GameEraseOfTheWholeLargeLayout)->Unit(benchmark::kMillisecond);

void Draw53CardPictures(benchmark::State& state)
{
    pictures();
    platform::Canvas& canvas = platform::mainCanvas();
    std::string names[53];
    for (int c = 0; c < 53; ++c) names[c] = "card" + std::to_string(c) + ".bmp";
    for (auto _ : state) {
        for (int c = 0; c < 53; ++c)
            canvas.draw(10 + (c % 13) * 70, 10 + (c / 13) * 100, platform::Bitmap::load(names[c]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Draw53CardPictures)->Unit(benchmark::kMillisecond);

} // namespace
