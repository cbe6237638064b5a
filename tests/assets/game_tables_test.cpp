// The drawing and sound code's own tables name only files the generator makes,
// with the same drawing kind and strip cell width, and each is in the run
// folder: no picture or sound the game asks for can be missing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/image_table.h"
#include "presentation/sounds.h"
#include "tools/assetgen/asset_list.h"

namespace {

using assets::Kind;

const assets::AssetSpec& generated(std::string_view file) {
    const assets::AssetSpec* a = assets::findAsset(file);
    EXPECT_NE(a, nullptr) << file << " is not generated";
    static const assets::AssetSpec none{};
    return a ? *a : none;
}

bool inRunFolder(std::string_view file) {
    return std::ifstream(std::string(file)).good();
}

TEST(GameTables, EveryPictureTheTableDrawsIsGeneratedAndPresent) {
    for (const char* file : cardFaceFiles) {
        EXPECT_EQ(generated(file).kind, Kind::Picture) << file;
        EXPECT_TRUE(inRunFolder(file)) << file;
    }
    for (const char* file : chipFiles) EXPECT_TRUE(inRunFolder(generated(file).file)) << file;
    EXPECT_TRUE(inRunFolder(generated(kCoinFile).file));
    for (const ImageEntry& e : imageFileTable) {
        SCOPED_TRACE(e.file);
        const assets::AssetSpec& a = generated(e.file);
        EXPECT_EQ(a.imageType, e.type);
        EXPECT_TRUE(inRunFolder(e.file));
        switch (e.kind) {
        case ImageKind::Whole: EXPECT_EQ(a.kind, Kind::Picture); break;
        case ImageKind::Gauge: EXPECT_EQ(a.kind, Kind::GaugeBar); break;
        case ImageKind::Tile:
            EXPECT_EQ(a.kind, Kind::Tile);
            EXPECT_EQ(a.width, kTileSize);
            EXPECT_EQ(a.height, kTileSize);
            break;
        case ImageKind::Strip:
            EXPECT_EQ(a.kind, Kind::Strip);
            EXPECT_EQ(a.cellWidth, e.cellWidth);
            break;
        }
    }
}

// Every type number, inside the table's range or far outside it, finds the
// first entry that names it, and a number no entry names finds none.
TEST(GameTables, EveryTypeFindsTheFirstEntryThatNamesIt) {
    for (int type = -3; type <= 8000; ++type) {
        const ImageEntry* named = nullptr;
        for (const ImageEntry& e : imageFileTable)
            if (e.type == type && !named) named = &e;
        ASSERT_EQ(findImage(type), named) << "type " << type;
    }
}

TEST(GameTables, EverySoundTheGamePlaysIsGeneratedAndPresent) {
    for (const SoundEntry& s : soundTable) {
        EXPECT_EQ(generated(s.file).kind, Kind::Sound) << s.file;
        EXPECT_TRUE(inRunFolder(s.file)) << s.file;
    }
}

}  // namespace
