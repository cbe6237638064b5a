// Every file the game opens from its run folder: the pictures by image type,
// the chip pictures, the window icon and the sounds. The generator paints and
// synthesises exactly these; the pictures' and the sounds' files are the
// game's own tables'. Header only, no Qt: tests include it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "geometry.h"
#include "engine/image_table.h"
#include "presentation/sounds.h"

namespace assets {

enum class Kind { Picture, Strip, Tile, GaugeBar, Icon, Sound };

struct AssetSpec {
    std::string_view file;
    int imageType;      // drawing type number; -1 for files without one
    Kind kind;
    int width;          // pixels (pictures only)
    int height;
    bool transparent;   // teal #008080 marks the see-through pixels
    int cellWidth;      // strips: width of one cell
    int cellCount;      // strips: number of cells
};

inline constexpr int kTeal = 0x008080;

// Card faces: the card body fills rows kCardBodyTop .. kCardBodyTop +
// kCardBodyHeight - 1; the rows above and below stay transparent so that the
// erase boxes of a folded seat (65 wide, from 3 rows below a top-row card to
// 94 rows below a bottom-row one) take the whole card away.
inline constexpr int kCardWidth = 65;
inline constexpr int kCardHeight = 96;
inline constexpr int kCardBodyTop = 3;
inline constexpr int kCardBodyHeight = 91;

inline constexpr int kChipWidth = 18;
inline constexpr int kChipHeight = 12;

// How the generator makes a picture the game draws by type. Its file, its
// drawing kind and a strip's cell width come from the game's own picture
// table (engine/image_table.h), so the two cannot name different files.
struct PictureLook {
    int type;
    int width;          // pixels; strips: 0, the width is cells x cell width
    int height;
    bool transparent;
    int cells;          // strips: number of cells
};

constexpr PictureLook sized(int type, int w, int h, bool transparent = true) { return {type, w, h, transparent, 0}; }
constexpr PictureLook cells(int type, int count, int h) { return {type, 0, h, false, count}; }

inline constexpr PictureLook kPictureLooks[] = {
    sized(kCardBack, kCardWidth, kCardHeight),
    sized(picture::kSoundOnIcon, 40, 40),
    sized(picture::kSoundOffIcon, 40, 40),
    sized(picture::kStartTwoSeats, 106, 26),
    sized(picture::kStartSixSeats, 100, 26),
    sized(picture::kStartEightSeats, 100, 26),
    sized(picture::kStartTenSeats, 100, 26),
    sized(picture::kStartNineSeats, 100, 26),
    sized(picture::kStartTableSizes, 658, 54),
    sized(picture::kBetBar, 186, 46),
    sized(picture::kStructureBox, 40, 30),
    sized(picture::kPlayerCount, 14, 64),
    sized(picture::kAmountBox, 104, 22),
    sized(picture::kStructureMarker, 110, 132),
    sized(picture::kOptionTile, 57, 47, false),
    sized(picture::kOutOfChips, 120, 90),
    sized(picture::kTournamentWon, 200, 90),
    sized(picture::kMinimumBetNotice, 229, 33),
    sized(picture::kCharacterTile, 60, 60, false),
    sized(picture::kLabelPlate, 88, 20),
    sized(picture::kMoneyBox, 60, 28),
    sized(picture::kGaugeBar, 7, 102, false),
    sized(picture::kNoMoreRaises, 290, 134),
    sized(picture::kStartBackground, 548, 412),
    sized(picture::kPotCaption, 38, 17, false),
    sized(picture::kToCallCaption, 46, 17, false),
    sized(picture::kWinnerMark, 84, 18),
    sized(picture::kDealerButton, 24, 24),
    sized(picture::kTransferNotice, 184, 32),
    sized(picture::kFlop, 172, 84),
    sized(picture::kTurn, 172, 84),
    sized(picture::kRiver, 172, 84),
    sized(picture::kEndOfHandButton, 255, 143),
    sized(picture::kCallButton, 168, 158),
    sized(picture::kBetBarNothingToCall, 186, 46),
    sized(picture::kGaugeFrame, 44, 157),
    sized(picture::kLeftPlate, 148, 78),
    sized(picture::kOptionsOk, 172, 96),
    sized(picture::kClosingPicture, 236, 120),
    sized(picture::kCheckButton, 168, 158),
    sized(picture::kBetPanel, 290, 196),
    cells(picture::kSmallDigits, 10, 12),
    cells(picture::kBetDigits, 10, 14),
    cells(picture::kRaiseDigits, 10, 14),
    cells(picture::kBigDigits, 10, 20),
    cells(picture::kActionLabels, 7, 14),
    cells(picture::kCharacterStrip, 13, geo::kPortraitRows),
    cells(picture::kHandNames, 9, 16),
    sized(picture::kBackgroundTile, kTileSize, kTileSize, false),
};

constexpr AssetSpec card(std::string_view file, int type) {
    return {file, type, Kind::Picture, kCardWidth, kCardHeight, true, 0, 0};
}
constexpr AssetSpec picture(std::string_view file, int type, int w, int h, bool transparent = true) {
    return {file, type, Kind::Picture, w, h, transparent, 0, 0};
}
constexpr AssetSpec special(std::string_view file, int type, Kind kind, int w, int h) {
    return {file, type, kind, w, h, false, 0, 0};
}
constexpr AssetSpec sound(std::string_view file) {
    return {file, -1, Kind::Sound, 0, 0, false, 0, 0};
}

// A look as a file to make. A type missing from the game's table stops the
// build here.
constexpr AssetSpec fromLook(const PictureLook& look) {
    const ImageEntry& e = *findImage(look.type);
    switch (e.kind) {
    case ImageKind::Strip:
        return {e.file, e.type, Kind::Strip, e.cellWidth * look.cells, look.height, false, e.cellWidth, look.cells};
    case ImageKind::Gauge: return special(e.file, e.type, Kind::GaugeBar, look.width, look.height);
    case ImageKind::Tile: return special(e.file, e.type, Kind::Tile, look.width, look.height);
    case ImageKind::Whole: break;
    }
    return picture(e.file, e.type, look.width, look.height, look.transparent);
}

// Files the game opens by no picture type of the table above.
inline constexpr AssetSpec kOtherFiles[] = {
    special("kng.ico", -1, Kind::Icon, 0, 0),
    // The window's own pictures, drawn by no type: the help panel's way back
    // and the About panel's program picture.
    picture("hlp_back.bmp", -1, 180, 86, false),
    picture("prog_pic.bmp", -1, 60, 50, false),
};

// Several events of the game's sound table play the same file: the first
// event that names a file stands for it.
constexpr bool firstOfItsFile(std::size_t entry) {
    for (std::size_t k = 0; k < entry; ++k)
        if (std::string_view(soundTable[k].file) == soundTable[entry].file) return false;
    return true;
}

constexpr std::size_t countSoundFiles() {
    std::size_t n = 0;
    for (std::size_t k = 0; k < std::size(soundTable); ++k) n += firstOfItsFile(k) ? 1 : 0;
    return n;
}

inline constexpr std::size_t kAssetCount = std::size(cardFaceFiles) + std::size(kPictureLooks) +
                                           std::size(chipFiles) + 1 + std::size(kOtherFiles) + countSoundFiles();

// Card faces first, by card code, so that a card's code is its index; then
// the other pictures by type, the chips by denomination index 0..5 (500,
// 200, 100, 50, 20, 10) and the coin that stands for every chip on narrow
// screens (type 748), the files of no type, and each sound file once, in the
// order of the sound table.
constexpr std::array<AssetSpec, kAssetCount> listAssets() {
    std::array<AssetSpec, kAssetCount> list{};
    std::size_t n = 0;
    for (int code = 0; code < 52; ++code) list[n++] = card(cardFaceFiles[code], code);
    for (const PictureLook& look : kPictureLooks) list[n++] = fromLook(look);
    for (const char* file : chipFiles) list[n++] = picture(file, picture::kChip, kChipWidth, kChipHeight);
    list[n++] = picture(kCoinFile, picture::kChip, 16, 12);
    for (const AssetSpec& other : kOtherFiles) list[n++] = other;
    for (std::size_t k = 0; k < std::size(soundTable); ++k)
        if (firstOfItsFile(k)) list[n++] = sound(soundTable[k].file);
    return list;
}

inline constexpr std::array<AssetSpec, kAssetCount> kAssets = listAssets();

constexpr const AssetSpec* findAsset(std::string_view file) {
    for (const AssetSpec& a : kAssets)
        if (a.file == file) return &a;
    return nullptr;
}

constexpr bool isBitmap(const AssetSpec& a) {
    return a.kind != Kind::Icon && a.kind != Kind::Sound;
}

}  // namespace assets
