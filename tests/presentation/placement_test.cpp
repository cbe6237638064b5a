// Where a picture requested at a base-layout position lands in the window,
// and which pictures the table screen turns away.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

// One request and the result it must give. The type, x, y and param go to drawImage in base-layout
// coordinates; file, windowX and windowY are what the screen log must then hold. A card back asked
// for at (10, 431) and logged at (10, 576) has moved down by 145.
struct PlacementCase {
    const char* name;
    int type, x, y, param;
    const char* file;
    int windowX, windowY;
};

// Runs its cases in the large layout. The expected values show the shifts: 100 or 200 to the
// right, 70 down in the middle band and 145 down in the lower one, with exceptions for some types.
class LargeLayoutPlacement : public ::testing::TestWithParam<PlacementCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::largeLayout();
        table::fullTable(1000);
        game.structure = kLimit;  // nothing turns into the bet panel
    }
};

TEST_P(LargeLayoutPlacement, MovesByTheBandOfTheRequestedPosition)
{
    const PlacementCase& c = GetParam();
    // The frame number is changed for this one call and put back to 1 straight after it, before a
    // failing assertion can leave the test early.
    spriteFrame = 0;
    game.drawImage(c.type, c.x, c.y, c.param);
    spriteFrame = 1;
    const auto drawn = screen_log::pictures();
    // One request must give exactly one picture. The assertion also ends the test before drawn[0]
    // is read from an empty list.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].file, c.file);
    EXPECT_EQ(drawn[0].x, c.windowX);
    EXPECT_EQ(drawn[0].y, c.windowY);
}

// The shift depends on the type as well as the position: at y 300 a chip moves down by 145, while
// the winner mark stays. The sound icon goes from 381 to 478, which is 97 and not the 145 of the
// lower band. The name becomes part of the test's name, so it must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargeLayoutPlacement,
    ::testing::Values(
        PlacementCase{"StartScreenBackground", 752, 152, 54, 0, "zstv8.bmp", 252, 124},
        PlacementCase{"BoardCard", 13, 446, 210, 0, "card_cl2.bmp", 646, 280},
        PlacementCase{"BottomRowCardBack", 52, 10, 431, 0, "card_shr.bmp", 10, 576},
        PlacementCase{"TopRowCardBack", 52, 200, 1, 0, "card_shr.bmp", 200, 1},
        PlacementCase{"KingOfDiamonds", 37, 446, 210, 0, "card_hrd.bmp", 646, 280},
        PlacementCase{"PotColumnChip", 748, 150, 200, 0, "chips4_.bmp", 150, 270},
        PlacementCase{"LowerBandChip", 748, 50, 300, 35, "chips7_.bmp", 50, 445},
        PlacementCase{"UnmovedChip", 748, 300, 100, 41, "chips6_.bmp", 300, 100},
        PlacementCase{"ChipBelowTheMiddle", 748, 300, 260, 2, "chips3_.bmp", 300, 405},
        PlacementCase{"PlayerCountDigits", 771, 767, 99, 0, "digits.bmp", 967, 169},
        PlacementCase{"PlayerCountBox", 731, 747, 90, 0, "enim.bmp", 947, 160},
        PlacementCase{"WinnerMarkStays", 755, 400, 300, 0, "winner.bmp", 400, 300},
        PlacementCase{"HandNameHigh", 778, 300, 180, 0, "combin.bmp", 300, 180},
        PlacementCase{"HandNameLow", 778, 300, 342, 30, "combin.bmp", 300, 487},
        PlacementCase{"GaugeFrame", 765, 741, 377, 0, "knp38.bmp", 941, 522},
        PlacementCase{"SoundIcon", 110, 755, 381, 0, "grobel.bmp", 955, 478},
        PlacementCase{"UpperPlate", 766, 0, 178, 0, "knp15.bmp", 0, 248},
        PlacementCase{"StructureMarker", 738, 634, 178, 0, "mirror1.bmp", 819, 248},
        PlacementCase{"ActionLabel", 776, 209, 394, 0, "bets.bmp", 206, 539},
        PlacementCase{"CallButton", 763, 250, 200, 0, "knp362.bmp", 350, 270},
        PlacementCase{"SeatPlate", 745, 187, 127, 0, "alm.bmp", 187, 127},
        PlacementCase{"RightBandPicture", 758, 460, 250, 0, "flop.bmp", 660, 320}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts in the base layout; a test that needs the large one switches to it itself. No main window
// is created here, and the bet panel test relies on that.
class Placement : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

TEST_F(Placement, BaseLayoutMovesNothing)
{
    // In the large layout these two requests move by (100, 70) and (0, 145); here both must come
    // back at the position they asked for.
    game.drawImage(752, 152, 54, 0);
    game.drawImage(52, 10, 431, 0);
    const auto drawn = screen_log::pictures();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].x, 152);
    EXPECT_EQ(drawn[0].y, 54);
    EXPECT_EQ(drawn[1].x, 10);
    EXPECT_EQ(drawn[1].y, 431);
}

TEST_F(Placement, NarrowScreensShowCoinsAndLiftTheSoundIcon)
{
    platform::hooks().injectScreenSize(800, 600);
    // Param 41 gives chips6_.bmp in the large layout. On this screen the whole run from 40 to 45
    // must end up as the same coin.
    for (int j = 0; j < 6; ++j) game.drawImage(748, 300, 100, 40 + j);
    game.drawImage(111, 695, 361, 0);
    const auto drawn = screen_log::pictures();
    ASSERT_EQ(drawn.size(), 7u);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(drawn[j].file, "coin.bmp");
    EXPECT_EQ(drawn[6].file, "grobelof.bmp");
    // The icon is lifted by 20 pixels: 361 - 20 = 341.
    EXPECT_EQ(drawn[6].y, 341);
}

TEST_F(Placement, ChipOfNoDenominationDrawsNothing)
{
    // 46 is one past the run drawn in the test before. Neither it nor 9 may fall back to some
    // default chip.
    game.drawImage(748, 300, 100, 46);
    game.drawImage(748, 300, 100, 9);
    EXPECT_TRUE(screen_log::pictures().empty());
}

TEST_F(Placement, OptionsScreenMovesByTheMiddleOffsets)
{
    table::largeLayout();
    screenMode = 5;
    // On the table screen a y of 431 already moves by the lower band's 145. Here y 500 still takes
    // the middle offset, 500 + 70 = 570, and x becomes 20 + 100 = 120.
    game.drawImage(744, 20, 500, 0);
    const auto drawn = screen_log::pictures();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 120);
    EXPECT_EQ(drawn[0].y, 570);
}

TEST_F(Placement, CardFacesOfAHandWonByFoldsShowOnlyAtTheLeft)
{
    // With seats 1 to 9 out, seat 0 is alone in the hand.
    for (int s = 1; s < 10; ++s) game.outOfBetting[s] = 1;
    game.drawImage(13, 446, 210, 0);  // the board
    game.drawImage(13, 150, 431, 0);  // a seat's cards
    game.drawImage(13, 50, 300, 0);   // the left-hand list
    const auto drawn = screen_log::pictures();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, 50);
}

TEST_F(Placement, AllInSeatsDoNotCountAsFolded)
{
    for (int s = 1; s < 10; ++s) game.outOfBetting[s] = 1;
    // An all-in seat is marked out of betting too; the street in its all-in record tells it from a
    // folded one. Seat 4 therefore still plays against seat 0, and the board card is drawn.
    game.allInRecord[4].street = 1;
    game.drawImage(13, 446, 210, 0);
    EXPECT_EQ(screen_log::pictures().size(), 1u);
}

TEST_F(Placement, BetPanelPicturesNeedTheSliderAndAHumanWhoCanBet)
{
    // No window: the slider is not there, so its pictures are refused.
    for (int type : {728, 734, 751, 764}) game.drawImage(type, 151, 326, 0);
    EXPECT_TRUE(screen_log::pictures().empty());

    // The stack includes the chips already bet, so the human in seat 9 has 500 - 500 = 0 left to
    // put in.
    game.stack[9] = 500;
    game.bet[9] = 500;  // nothing left to bet
    game.drawImage(770, 151, 176, 0);
    EXPECT_TRUE(screen_log::pictures("bet4_.bmp").empty());
}

TEST_F(Placement, StructureMarkerStaysAwayInTournaments)
{
    tournamentMode = 1;
    game.drawImage(738, 623, 178, 0);
    // The mode is a global, so it is put back as soon as the request has been made.
    tournamentMode = 0;
    EXPECT_TRUE(screen_log::pictures().empty());
}

TEST_F(Placement, LimitNeverShowsTheBetPanelOrItsAmountBox)
{
    game.structure = kLimit;
    game.drawImage(770, 151, 176, 40);  // even with every table-screen rule bypassed
    // The amount box gets the same param, so that its refusal comes from the betting structure and
    // not from the missing slider.
    game.drawImage(734, 337, 324, 40);
    EXPECT_TRUE(screen_log::pictures().empty());
}

TEST_F(Placement, UnknownTypesDrawNothing)
{
    game.drawImage(999, 10, 10, 0);
    game.drawImage(-5, 10, 10, 0);
    EXPECT_TRUE(screen_log::pictures().empty());
}

}  // namespace
