// Every file the game opens from its run folder: the pictures by image type,
// the chip pictures, the window icon and the sounds. The generator paints and
// synthesises exactly these, and the asset tests check them against the same
// table, so the two cannot drift apart. Header only, no Qt: tests include it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "geometry.h"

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

constexpr AssetSpec card(std::string_view file, int type) {
    return {file, type, Kind::Picture, kCardWidth, kCardHeight, true, 0, 0};
}
constexpr AssetSpec picture(std::string_view file, int type, int w, int h, bool transparent = true) {
    return {file, type, Kind::Picture, w, h, transparent, 0, 0};
}
constexpr AssetSpec strip(std::string_view file, int type, int cellWidth, int cells, int h) {
    return {file, type, Kind::Strip, cellWidth * cells, h, false, cellWidth, cells};
}
constexpr AssetSpec special(std::string_view file, int type, Kind kind, int w, int h) {
    return {file, type, kind, w, h, false, 0, 0};
}
constexpr AssetSpec sound(std::string_view file) {
    return {file, -1, Kind::Sound, 0, 0, false, 0, 0};
}

inline constexpr std::array kAssets = {
    // Card faces by card code: suit x 13 + rank (two .. ace).
    card("card_sp2.bmp", 0), card("card_sp3.bmp", 1), card("card_sp4.bmp", 2),
    card("card_sp5.bmp", 3), card("card_sp6.bmp", 4), card("card_sp7.bmp", 5),
    card("card_sp8.bmp", 6), card("card_sp9.bmp", 7), card("card_s10.bmp", 8),
    card("cardj_sp.bmp", 9), card("card_spq.bmp", 10), card("card_spk.bmp", 11),
    card("card_spa.bmp", 12),
    card("card_cl2.bmp", 13), card("card_cl3.bmp", 14), card("card_cl4.bmp", 15),
    card("card_cl5.bmp", 16), card("card_cl6.bmp", 17), card("card_cl7.bmp", 18),
    card("card_cl8.bmp", 19), card("card_cl9.bmp", 20), card("card_c10.bmp", 21),
    card("cardj_cl.bmp", 22), card("card_clq.bmp", 23), card("card_clk.bmp", 24),
    card("card_cla.bmp", 25),
    card("card_dm2.bmp", 26), card("card_dm3.bmp", 27), card("card_dm4.bmp", 28),
    card("card_dm5.bmp", 29), card("card_dm6.bmp", 30), card("card_dm7.bmp", 31),
    card("card_dm8.bmp", 32), card("card_dm9.bmp", 33), card("card_d10.bmp", 34),
    card("cardj_dm.bmp", 35), card("card_dmq.bmp", 36), card("card_hrd.bmp", 37),
    card("card_dma.bmp", 38),
    card("card_hr2.bmp", 39), card("card_hr3.bmp", 40), card("card_hr4.bmp", 41),
    card("card_hr5.bmp", 42), card("card_hr6.bmp", 43), card("card_hr7.bmp", 44),
    card("card_hr8.bmp", 45), card("card_hr9.bmp", 46), card("card_h10.bmp", 47),
    card("cardj_hr.bmp", 48), card("card_hrq.bmp", 49), card("card_hrk.bmp", 50),
    card("card_hra.bmp", 51),
    card("card_shr.bmp", 52),

    picture("grobel.bmp", 110, 40, 40),
    picture("grobelof.bmp", 111, 40, 40),
    picture("ontb2.bmp", 720, 106, 26),
    picture("ontb6.bmp", 721, 100, 26),
    picture("ontb8.bmp", 722, 100, 26),
    picture("ontb10.bmp", 723, 100, 26),
    picture("ontb9.bmp", 724, 100, 26),
    picture("on_table.bmp", 725, 658, 54),
    picture("bet44.bmp", 728, 186, 46),
    picture("enim.bmp", 731, 40, 30),
    picture("nm_pl.bmp", 732, 14, 64),
    picture("bet3__.bmp", 734, 104, 22),
    picture("mirror1.bmp", 738, 110, 132),
    picture("alumtr1.bmp", 739, 57, 47, false),
    picture("sorry.bmp", 740, 120, 90),
    picture("winnr.bmp", 741, 200, 90),
    picture("min_bet1.bmp", 743, 229, 33),
    picture("alum.bmp", 744, 60, 60, false),
    picture("alm.bmp", 745, 88, 20),
    picture("alum_tr1.bmp", 746, 60, 28),
    special("lin.bmp", 747, Kind::GaugeBar, 7, 102),
    picture("nomrrs.bmp", 751, 290, 134),
    picture("zstv8.bmp", 752, 548, 412),
    picture("pot.bmp", 753, 38, 17, false),
    picture("amoun.bmp", 754, 46, 17, false),
    picture("winner.bmp", 755, 84, 18),
    picture("f_hand2.bmp", 756, 24, 24),
    picture("b1_.bmp", 757, 184, 32),
    picture("flop.bmp", 758, 172, 84),
    picture("turn.bmp", 759, 172, 84),
    picture("river.bmp", 760, 172, 84),
    picture("kn11a.bmp", 762, 255, 143),
    picture("knp362.bmp", 763, 168, 158),
    picture("bet_2.bmp", 764, 186, 46),
    picture("knp38.bmp", 765, 44, 157),
    picture("knp15.bmp", 766, 148, 78),
    picture("knp12.bmp", 767, 172, 96),
    picture("knp11e.bmp", 768, 236, 120),
    picture("knp361.bmp", 769, 168, 158),
    picture("bet4_.bmp", 770, 290, 196),
    strip("digits.bmp", 771, 6, 10, 12),
    strip("newdig3.bmp", 772, 6, 10, 14),
    strip("newdig1.bmp", 7720, 6, 10, 14),
    strip("big_dig_.bmp", 773, 10, 10, 20),
    strip("bets.bmp", 776, 37, 7, 14),
    strip("names1.bmp", 777, 37, 13, geo::kPortraitRows),
    strip("combin.bmp", 778, 100, 9, 16),
    special("fon.bmp", 779, Kind::Tile, 50, 50),

    // One chip (type 748) by denomination index 0..5: 500, 200, 100, 50, 20,
    // 10; the coin stands for every chip on narrow screens.
    picture("chips4_.bmp", 748, kChipWidth, kChipHeight),
    picture("chips6_.bmp", 748, kChipWidth, kChipHeight),
    picture("chips3_.bmp", 748, kChipWidth, kChipHeight),
    picture("chips2_.bmp", 748, kChipWidth, kChipHeight),
    picture("chips5_.bmp", 748, kChipWidth, kChipHeight),
    picture("chips7_.bmp", 748, kChipWidth, kChipHeight),
    picture("coin.bmp", 748, 16, 12),

    special("kng.ico", -1, Kind::Icon, 0, 0),
    // The window's own pictures, drawn by no type: the help panel's way back
    // and the About panel's program picture.
    picture("hlp_back.bmp", -1, 180, 86, false),
    picture("prog_pic.bmp", -1, 60, 50, false),

    // The sound table, in its order.
    sound("zvcart1.wav"), sound("pas.wav"), sound("ping.wav"), sound("drop.wav"),
    sound("open.wav"), sound("bmbm2.wav"), sound("bum.wav"), sound("st2.wav"),
    sound("rise.wav"),
};

constexpr const AssetSpec* findAsset(std::string_view file) {
    for (const AssetSpec& a : kAssets)
        if (a.file == file) return &a;
    return nullptr;
}

constexpr bool isBitmap(const AssetSpec& a) {
    return a.kind != Kind::Icon && a.kind != Kind::Sound;
}

}  // namespace assets
