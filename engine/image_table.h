#pragma once

#include <cstdint>

#include "engine/cards/card.h"

// Every picture the table draws is named by one type number. This table maps
// the number to its .bmp file and says how the picture is drawn.

enum class ImageKind : std::uint8_t {
    Whole,  // the whole picture, teal transparent
    Gauge,  // the speed-gauge bar, a slice copied opaque
    Strip,  // one cell of a strip, copied opaque
    Tile,   // the 50 x 50 background texture, copied opaque
};

struct ImageEntry {
    int type;
    const char* file;
    ImageKind kind;
    int cellWidth;  // strips only
};

// Card faces by card code (suit x 13 + rank): spades, clubs, diamonds, hearts,
// each from the two up to the ace.
inline constexpr const char* cardFaceFiles[52] = {
    "card_sp2.bmp", "card_sp3.bmp", "card_sp4.bmp", "card_sp5.bmp", "card_sp6.bmp",
    "card_sp7.bmp", "card_sp8.bmp", "card_sp9.bmp", "card_s10.bmp", "cardj_sp.bmp",
    "card_spq.bmp", "card_spk.bmp", "card_spa.bmp",
    "card_cl2.bmp", "card_cl3.bmp", "card_cl4.bmp", "card_cl5.bmp", "card_cl6.bmp",
    "card_cl7.bmp", "card_cl8.bmp", "card_cl9.bmp", "card_c10.bmp", "cardj_cl.bmp",
    "card_clq.bmp", "card_clk.bmp", "card_cla.bmp",
    "card_dm2.bmp", "card_dm3.bmp", "card_dm4.bmp", "card_dm5.bmp", "card_dm6.bmp",
    "card_dm7.bmp", "card_dm8.bmp", "card_dm9.bmp", "card_d10.bmp", "cardj_dm.bmp",
    "card_dmq.bmp", "card_hrd.bmp", "card_dma.bmp",
    "card_hr2.bmp", "card_hr3.bmp", "card_hr4.bmp", "card_hr5.bmp", "card_hr6.bmp",
    "card_hr7.bmp", "card_hr8.bmp", "card_hr9.bmp", "card_h10.bmp", "cardj_hr.bmp",
    "card_hrq.bmp", "card_hrk.bmp", "card_hra.bmp",
};

// Every picture type by name, in type order (card faces by their card code,
// the back as kCardBack).
namespace picture {
inline constexpr int kSoundOnIcon = 110;            // the sound-on icon
inline constexpr int kSoundOffIcon = 111;           // the sound-off icon
inline constexpr int kStartTwoSeats = 720;          // start screen: 2 seats highlighted
inline constexpr int kStartSixSeats = 721;          // start screen: 6 seats
inline constexpr int kStartEightSeats = 722;        // start screen: 8 seats
inline constexpr int kStartTenSeats = 723;          // start screen: 10 seats
inline constexpr int kStartNineSeats = 724;         // start screen: 9 seats
inline constexpr int kStartTableSizes = 725;        // start screen: the table-size selector
inline constexpr int kBetBar = 728;                 // lower bar of the bet panel
inline constexpr int kStructureBox = 731;           // structure box on the right
inline constexpr int kPlayerCount = 732;            // player-count picture
inline constexpr int kAmountBox = 734;              // amount box of the bet panel
inline constexpr int kStructureMarker = 738;        // structure marker
inline constexpr int kOptionTile = 739;             // an options-screen choice box
inline constexpr int kOutOfChips = 740;             // out-of-chips notice
inline constexpr int kTournamentWon = 741;          // tournament-won notice
inline constexpr int kMinimumBetNotice = 743;       // minimum-bet notice
inline constexpr int kCharacterTile = 744;          // an options-screen character box
inline constexpr int kLabelPlate = 745;             // plate under a seat's action label or panel name
inline constexpr int kMoneyBox = 746;               // money display
inline constexpr int kGaugeBar = 747;               // speed gauge bar
inline constexpr int kChip = 748;                   // one chip (by denomination, see chipFiles)
inline constexpr int kNoMoreRaises = 751;           // no-more-raises cover over the bet panel
inline constexpr int kStartBackground = 752;        // start-screen background
inline constexpr int kPotCaption = 753;             // pot caption
inline constexpr int kToCallCaption = 754;          // amount-to-call caption
inline constexpr int kWinnerMark = 755;             // winner mark
inline constexpr int kDealerButton = 756;           // dealer button
inline constexpr int kTransferNotice = 757;         // table-transfer notice
inline constexpr int kFlop = 758;                   // street picture: the flop
inline constexpr int kTurn = 759;                   // street picture: the turn
inline constexpr int kRiver = 760;                  // street picture: the river
inline constexpr int kEndOfHandButton = 762;        // end-of-hand button
inline constexpr int kCallButton = 763;             // call button
inline constexpr int kBetBarNothingToCall = 764;    // lower bar of the bet panel when there is nothing to call
inline constexpr int kGaugeFrame = 765;             // speed-gauge frame
inline constexpr int kLeftPlate = 766;              // left-hand plate, upper or lower
inline constexpr int kOptionsOk = 767;              // the options screen's OK button
inline constexpr int kClosingPicture = 768;         // closing picture
inline constexpr int kCheckButton = 769;            // check button
inline constexpr int kBetPanel = 770;               // bet panel of Pot Limit and No Limit
inline constexpr int kSmallDigits = 771;            // digits 0..9
inline constexpr int kBetDigits = 772;              // digits 0..9 of bets
inline constexpr int kBigDigits = 773;              // big digits 0..9
inline constexpr int kActionLabels = 776;           // action labels
inline constexpr int kCharacterStrip = 777;         // character pictures
inline constexpr int kHandNames = 778;              // hand names
inline constexpr int kBackgroundTile = 779;         // the 50 x 50 background texture
inline constexpr int kRaiseDigits = 7720;           // digits 0..9 of raise amounts
}  // namespace picture

// Type 748, one chip, by denomination index 0..5: 500, 200, 100, 50, 20, 10.
inline constexpr int chipDenominations[6] = {500, 200, 100, 50, 20, 10};
inline constexpr const char* chipFiles[6] = {
    "chips4_.bmp", "chips6_.bmp", "chips3_.bmp", "chips2_.bmp", "chips5_.bmp", "chips7_.bmp",
};
// On screens narrower than this every chip is the one coin picture.
inline constexpr int kChipScreenWidth = 900;
inline constexpr const char* kCoinFile = "coin.bmp";

inline constexpr int kTileSize = 50;

// Every other picture, in type order.
inline constexpr ImageEntry imageFileTable[] = {
    {kCardBack, "card_shr.bmp", ImageKind::Whole, 0},
    {picture::kSoundOnIcon, "grobel.bmp", ImageKind::Whole, 0},
    {picture::kSoundOffIcon, "grobelof.bmp", ImageKind::Whole, 0},
    {picture::kStartTwoSeats, "ontb2.bmp", ImageKind::Whole, 0},
    {picture::kStartSixSeats, "ontb6.bmp", ImageKind::Whole, 0},
    {picture::kStartEightSeats, "ontb8.bmp", ImageKind::Whole, 0},
    {picture::kStartTenSeats, "ontb10.bmp", ImageKind::Whole, 0},
    {picture::kStartNineSeats, "ontb9.bmp", ImageKind::Whole, 0},
    {picture::kStartTableSizes, "on_table.bmp", ImageKind::Whole, 0},
    {picture::kBetBar, "bet44.bmp", ImageKind::Whole, 0},
    {picture::kStructureBox, "enim.bmp", ImageKind::Whole, 0},
    {picture::kPlayerCount, "nm_pl.bmp", ImageKind::Whole, 0},
    {picture::kAmountBox, "bet3__.bmp", ImageKind::Whole, 0},
    {picture::kStructureMarker, "mirror1.bmp", ImageKind::Whole, 0},
    {picture::kOptionTile, "alumtr1.bmp", ImageKind::Whole, 0},
    {picture::kOutOfChips, "sorry.bmp", ImageKind::Whole, 0},
    {picture::kTournamentWon, "winnr.bmp", ImageKind::Whole, 0},
    {picture::kMinimumBetNotice, "min_bet1.bmp", ImageKind::Whole, 0},
    {picture::kCharacterTile, "alum.bmp", ImageKind::Whole, 0},
    {picture::kLabelPlate, "alm.bmp", ImageKind::Whole, 0},
    {picture::kMoneyBox, "alum_tr1.bmp", ImageKind::Whole, 0},
    {picture::kGaugeBar, "lin.bmp", ImageKind::Gauge, 0},
    {picture::kNoMoreRaises, "nomrrs.bmp", ImageKind::Whole, 0},
    {picture::kStartBackground, "zstv8.bmp", ImageKind::Whole, 0},
    {picture::kPotCaption, "pot.bmp", ImageKind::Whole, 0},
    {picture::kToCallCaption, "amoun.bmp", ImageKind::Whole, 0},
    {picture::kWinnerMark, "winner.bmp", ImageKind::Whole, 0},
    {picture::kDealerButton, "f_hand2.bmp", ImageKind::Whole, 0},
    {picture::kTransferNotice, "b1_.bmp", ImageKind::Whole, 0},
    {picture::kFlop, "flop.bmp", ImageKind::Whole, 0},
    {picture::kTurn, "turn.bmp", ImageKind::Whole, 0},
    {picture::kRiver, "river.bmp", ImageKind::Whole, 0},
    {picture::kEndOfHandButton, "kn11a.bmp", ImageKind::Whole, 0},
    {picture::kCallButton, "knp362.bmp", ImageKind::Whole, 0},
    {picture::kBetBarNothingToCall, "bet_2.bmp", ImageKind::Whole, 0},
    {picture::kGaugeFrame, "knp38.bmp", ImageKind::Whole, 0},
    {picture::kLeftPlate, "knp15.bmp", ImageKind::Whole, 0},
    {picture::kOptionsOk, "knp12.bmp", ImageKind::Whole, 0},
    {picture::kClosingPicture, "knp11e.bmp", ImageKind::Whole, 0},
    {picture::kCheckButton, "knp361.bmp", ImageKind::Whole, 0},
    {picture::kBetPanel, "bet4_.bmp", ImageKind::Whole, 0},
    {picture::kSmallDigits, "digits.bmp", ImageKind::Strip, 6},
    {picture::kBetDigits, "newdig3.bmp", ImageKind::Strip, 6},
    {picture::kBigDigits, "big_dig_.bmp", ImageKind::Strip, 10},
    {picture::kActionLabels, "bets.bmp", ImageKind::Strip, 37},
    {picture::kCharacterStrip, "names1.bmp", ImageKind::Strip, 37},
    {picture::kHandNames, "combin.bmp", ImageKind::Strip, 100},
    {picture::kBackgroundTile, "fon.bmp", ImageKind::Tile, 0},
    {picture::kRaiseDigits, "newdig1.bmp", ImageKind::Strip, 6},
};

// Every picture is drawn by its type number, thousands of times a hand:
// the types below kIndexedTypes find their entry in one step.
inline constexpr int kIndexedTypes = 800;

struct ImageIndex {
    std::int8_t entry[kIndexedTypes];  // index into imageFileTable, -1 for none
};

constexpr ImageIndex makeImageIndex()
{
    ImageIndex index{};
    for (std::int8_t& e : index.entry) e = -1;
    constexpr int count = int(sizeof imageFileTable / sizeof imageFileTable[0]);
    static_assert(count < 128, "the index holds entry numbers in a byte");
    for (int i = count - 1; i >= 0; --i) {
        const int type = imageFileTable[i].type;
        if (type >= 0 && type < kIndexedTypes) index.entry[type] = std::int8_t(i);
    }
    return index;
}

inline constexpr ImageIndex imageIndex = makeImageIndex();

// The entry of a type, or nullptr for a number outside the table (card faces
// and the chip are looked up by imageFile below).
constexpr const ImageEntry* findImage(int type)
{
    if (type >= 0 && type < kIndexedTypes) {
        const int i = imageIndex.entry[type];
        return i < 0 ? nullptr : &imageFileTable[i];
    }
    for (const ImageEntry& e : imageFileTable)
        if (e.type == type) return &e;
    return nullptr;
}

// The file of a type as drawn now: card faces by code, the chip by its
// denomination index and the screen width. nullptr when none is loaded.
constexpr const char* imageFile(int type, int param, int screenWidth)
{
    if (type >= 0 && type < 52) return cardFaceFiles[type];
    if (type == picture::kChip) {
        if (screenWidth < kChipScreenWidth) return kCoinFile;
        const int j = param % 10;
        return j >= 0 && j < 6 ? chipFiles[j] : nullptr;
    }
    const ImageEntry* e = findImage(type);
    return e ? e->file : nullptr;
}

// Text colours for drawText by index; -1 leaves the colour as it was.
inline constexpr std::uint32_t kKeepColour = 0xFFFFFFFFu;
inline constexpr std::uint32_t textColourTable[15] = {
    0x000000, 0x800000, kKeepColour, kKeepColour, 0xFF0000, 0x800080, 0x800000, 0xC0DCC0,
    kKeepColour, kKeepColour, kKeepColour, kKeepColour, kKeepColour, kKeepColour, 0xFFFF00,
};

// Pen colours for setcolor by index. Indexes 8 and 15 take system colours.
inline constexpr std::uint32_t kTooltipColour = 0xFFFFE1;       // tooltip background
inline constexpr std::uint32_t kActiveBorderColour = 0xD4D0C8;  // active window border
inline constexpr std::uint32_t penColourTable[16] = {
    0x000000, 0x0000FF, 0x008000, 0x808000, 0x800000, 0x800080, 0x800000, 0xFFFBF0,
    kTooltipColour, 0x000080, 0x008000, 0xFF00FF, 0xFF0000, 0xFFFFFF, 0xFFFF00,
    kActiveBorderColour,
};

// Font numbers for drawText; others leave the font name as it was.
constexpr const char* fontName(int font)
{
    return font == 1 ? "MS Serif" : font == 2 ? "Times New Roman" : nullptr;
}
