// Where the game draws the clickable pictures and where it takes their clicks,
// in window pixels of the 800 x 600 base layout (bounds inclusive). Clicks are
// tested on the row y + 10 on the table and the options screen; the values here
// are already turned back into picture rows, so a caption painted inside a
// region lies where the click lands. The painters place every caption by these
// tables and nothing else.
#pragma once

namespace assets::geo {

struct Box {
    int x0, y0, x1, y1;  // inclusive window pixels
    constexpr int w() const { return x1 - x0 + 1; }
    constexpr int h() const { return y1 - y0 + 1; }
};

struct Point { int x, y; };

// A box moved into the coordinates of a picture drawn at origin.
constexpr Box local(Box b, Point origin) {
    return {b.x0 - origin.x, b.y0 - origin.y, b.x1 - origin.x, b.y1 - origin.y};
}

// ---- Bet panel of Pot Limit and No Limit ("bet4_.bmp" at (151, 176)). -------
// The panel gets its clicks as p = window y + 20, minus 6 where that is below
// 295; the rows below are window rows.
inline constexpr Point kBetPanelAt{151, 176};
inline constexpr Box kSliderTrack{193, 178, 393, 188};   // the slider control lies here
inline constexpr Box kQuickBar{191, 181, 395, 188};
// The slider control is 24 rows high from its top: its groove and ticks reach
// down over the quick amounts, so the picture keeps that band clear.
inline constexpr int kSliderControlHeight = 24;
inline constexpr Box kTimesTwo{156, 189, 167, 202};
inline constexpr Box kTimesFour{168, 189, 182, 202};
inline constexpr Box kTimesEight{183, 189, 199, 202};
inline constexpr Box kPotButton{386, 189, 408, 202};
inline constexpr Box kAllInButton{409, 189, 435, 202};
// Captions the game writes in black on the panel's top band.
inline constexpr Point kMinCaption{160, 177};
inline constexpr Point kMaxCaption{405, 177};
inline constexpr Box kQuickAmounts{200, 189, 385, 202};
// Eight chip buttons, four columns by two rows.
inline constexpr int kChipColumns[5] = {169, 221, 297, 359, 422};  // left edges, last is the end
inline constexpr int kChipRows[3] = {215, 275, 324};
inline constexpr int kChipValues[2][4] = {{10, 20, 50, 100}, {200, 500, 1000, 2000}};
inline constexpr Box kResetButton{338, 346, 439, 365};
inline constexpr Box kAmountBox{337, 324, 440, 345};     // "bet3__.bmp" at (337, 324)
inline constexpr Point kAmountText{393, 325};

// ---- Lower bar of the bet panel ("bet44.bmp" / "bet_2.bmp" at (151, 326)). --
inline constexpr Point kLowerBarAt{151, 326};
inline constexpr Box kCallOrCheck{151, 326, 265, 344};   // call/check: rows 325..344, x < 270
inline constexpr Box kFold{151, 346, 265, 369};          // fold: rows 345..364 (call row to 369)
inline constexpr Box kRaiseOk{270, 327, 316, 361};       // confirm x 266..329 / OK x 257..317, rows 316..361

// ---- No-more-raises cover ("nomrrs.bmp" at (151, 190)). ---------------------
inline constexpr Point kNoRaisesAt{151, 190};

// ---- Limit buttons ("knp362.bmp" call, "knp361.bmp" check at (250, 200)). ---
inline constexpr Point kLimitButtonsAt{250, 200};
inline constexpr Box kLimitCall{281, 221, 335, 288};
inline constexpr Box kLimitRaise{336, 221, 387, 288};
inline constexpr Box kLimitFold{281, 289, 387, 329};

// ---- End-of-hand button ("kn11a.bmp" at (151, 176)). ------------------------
// Clicks x 201..409, rows 247..319; the picture is kept inside the box that
// forgets it when erased (x 231..405, y 251..334).
inline constexpr Point kNextHandAt{151, 176};
inline constexpr Box kNextHand{232, 252, 404, 318};

// ---- Speed gauge ("knp38.bmp" at (741, 377), bar at x 759..765, y 398..500).
inline constexpr Point kGaugeAt{741, 377};
inline constexpr Box kSpeedUp{747, 378, 778, 396};       // rows 370..399
inline constexpr Box kGaugeSlot{758, 397, 766, 501};
inline constexpr Box kSpeedDown{747, 503, 778, 532};     // rows 501..533

// ---- Character pictures ("names1.bmp" cells at (c + 39, 109) above a top-row
// seat's plate and (c + 39, 417) below a bottom-row one). -------------------
// A seat keeps the rows between its own pictures to itself: below a bottom-row
// portrait a folded seat's cards are erased from row 426 (and drawn from 431,
// their first painted row 434); below a top-row one the larger layouts erase
// the stack chips from row 120; above it the top-row cards are erased down to
// row 102.
inline constexpr int kPortraitTopRowY = 109;
inline constexpr int kPortraitBottomRowY = 417;
inline constexpr int kFoldedCardsEraseTop = 426;
inline constexpr int kTopStackEraseTop = 120;
inline constexpr int kTopCardsEraseEnd = 103;  // first row the erase leaves
inline constexpr int kPortraitRows =
    kFoldedCardsEraseTop - kPortraitBottomRowY < kTopStackEraseTop - kPortraitTopRowY
        ? kFoldedCardsEraseTop - kPortraitBottomRowY
        : kTopStackEraseTop - kPortraitTopRowY;

// ---- Sound icon (narrow screens: clicks x 694..736, rows 332..379). ---------
inline constexpr Point kSoundIconNarrowAt{695, 341};
// On wide screens the icon stands 45 pixels left of the window's outer right
// edge, of which the frame takes some: only its first columns are seen.
inline constexpr int kSoundIconSeenColumns = 36;

// ---- Player-count buttons ("enim.bmp" at (747, 35i + 90)) and the number at
// (767, 35i + 99); clicks x 738..787.
inline constexpr Point kPlayerButtonDigits{20, 9};        // relative to the button

// ---- Betting structure labels ("mirror1.bmp" at (623, 178)): the red frame
// around the current one runs x 639..719, y 199 + 38 k .. 221 + 38 k; clicks
// x 651..749, rows 185 + 40 k .. 228 + 40 k.
inline constexpr Point kStructureAt{623, 178};
inline constexpr Box kStructureLabel[3] = {
    {642, 202, 716, 218}, {642, 240, 716, 256}, {642, 278, 716, 294}};

// ---- Money plates ("knp15.bmp" at (0, 178) or (0, 264)). -------------------
inline constexpr Point kPotPlateAt{0, 178};
inline constexpr Point kPotCaptionAt{56, 200};            // "pot.bmp"
inline constexpr Box kPotDigits{44, 218, 113, 242};       // big digits at rows 220 (pot) and 222 (to call), x 48..108

// ---- Start screen ("zstv8.bmp" at (152, 54), window pixels, no row shift). --
inline constexpr Point kStartAt{152, 54};
inline constexpr Box kPlay{551, 61, 669, 110};
inline constexpr Box kQuit{531, 438, 649, 460};
inline constexpr Box kStartErased{455, 357, 700, 411};    // covered with felt after drawing
inline constexpr Box kSoundButtons{572, 225, 688, 242};   // the On / Off radio buttons
inline constexpr Box kMailLink{578, 278, 674, 294};
inline constexpr Box kNameBox{573, 332, 673, 351};

// Table-size selector ("on_table.bmp" at (102, 2)); a click in x picks the
// size, and the highlight of the chosen size is drawn at its own place.
inline constexpr Point kTableSizeStripAt{102, 2};
struct SizeChoice {
    int players;
    int clickX0, clickX1;  // rows 26..54
    Point highlightAt;     // where the game draws the size's highlight
    Box button;            // the caption's button, inside the click range; all on one row
};
inline constexpr SizeChoice kSizeChoices[5] = {
    {2, 111, 214, {105, 28}, {113, 31, 210, 53}},
    {6, 215, 329, {222, 31}, {222, 31, 321, 53}},
    {8, 330, 444, {339, 29}, {339, 31, 438, 53}},
    {9, 445, 563, {457, 29}, {457, 31, 556, 53}},
    {10, 564, 759, {577, 28}, {577, 31, 676, 53}},
};

// ---- Options screen. --------------------------------------------------------
// OK ("knp12.bmp" at (588, 440)): clicks x 619..759, rows 446..534.
inline constexpr Point kOptionsOkAt{588, 440};
inline constexpr Box kOptionsOk{621, 448, 757, 532};

}  // namespace assets::geo
