// Repainting rectangles with the background texture: the 50-pixel tiling,
// the band movement, the guards and the pictures an erase forgets.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

class EraseRect : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

// The start values lie outside any window, so the first tile replaces all four edges. With no
// tiles they stay as they are and fail a caller's comparison.
struct Covered {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    long area = 0;
};

// The tiles an erase drew: each must lie within one 50 x 50 grid cell and
// take its source from the same place in the tile; together they must cover
// their bounding box exactly once.
Covered checkTiles()
{
    Covered c;
    std::set<std::pair<int, int>> corners;
    // Reads the whole log, so call this after a single erase: other pictures would fail the file
    // check, and a repeated erase would repeat corners.
    for (const screen_log::Drawn& d : screen_log::pictures()) {
        EXPECT_EQ(d.file, "fon.bmp");
        const platform::Rect& r = d.dest;
        // Right and bottom are exclusive, hence the - 1: a piece from 380 to 400 lies in column 7
        // at both ends, though 400 / 50 is 8.
        EXPECT_EQ(r.left / 50, (r.right - 1) / 50) << "piece crosses a vertical grid line";
        EXPECT_EQ(r.top / 50, (r.bottom - 1) / 50) << "piece crosses a horizontal grid line";
        // The texture stays aligned to the window, not to the erased rectangle: a piece at x 380
        // starts at 30 in the tile.
        EXPECT_EQ(d.source.left, r.left % 50);
        EXPECT_EQ(d.source.top, r.top % 50);
        EXPECT_EQ(d.source.width(), r.width());
        EXPECT_EQ(d.source.height(), r.height());
        EXPECT_TRUE(corners.insert({r.left, r.top}).second) << "piece drawn twice";
        c.left = std::min(c.left, r.left);
        c.top = std::min(c.top, r.top);
        c.right = std::max(c.right, r.right);
        c.bottom = std::max(c.bottom, r.bottom);
        // Only summed here. A caller that wants the box filled without gaps compares the sum with
        // width times height.
        c.area += long(r.width()) * r.height();
    }
    return c;
}

// eraseRect takes top, bottom, left, right. A width of 796 touches 16 tile columns and a height of
// 581 touches 12 rows, which gives the picture count.
TEST_F(EraseRect, FullClearOfTheBaseLayoutTilesExactlyTheRectangle)
{
    game.eraseRect(0, 581, 0, 796);
    const Covered c = checkTiles();
    EXPECT_EQ(c.left, 0);
    EXPECT_EQ(c.top, 0);
    EXPECT_EQ(c.right, 796);
    EXPECT_EQ(c.bottom, 581);
    EXPECT_EQ(c.area, 796L * 581);
    EXPECT_EQ(screen_log::pictures().size(), 16u * 12u);
}

// The same request as in the base layout must grow by 200 across and 145 down, to 996 by 726.
TEST_F(EraseRect, FullClearOfTheLargeLayoutReachesTheWindowsCorner)
{
    table::largeLayout();
    game.eraseRect(0, 581, 0, 796);
    const Covered c = checkTiles();
    EXPECT_EQ(c.right, 996);
    EXPECT_EQ(c.bottom, 726);
    EXPECT_EQ(c.area, 996L * 726);
}

// Columns split at 400, rows at 450 and 500, so two by three pieces.
TEST_F(EraseRect, OddRectangleIsCutAtTheGrid)
{
    game.eraseRect(426, 525, 380, 445);
    const Covered c = checkTiles();
    EXPECT_EQ(c.left, 380);
    EXPECT_EQ(c.right, 445);
    EXPECT_EQ(c.top, 426);
    EXPECT_EQ(c.bottom, 525);
    EXPECT_EQ(c.area, 65L * 99);
    EXPECT_EQ(screen_log::pictures().size(), 2u * 3u);
}

// Where an erase lands in the large layout, by its requested place.
struct EraseCase {
    const char* name;
    int top, bottom, left, right;
    int wTop, wBottom, wLeft, wRight;
};

class LargeLayoutErase : public ::testing::TestWithParam<EraseCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::largeLayout();
        table::fullTable(1000);
    }
};

TEST_P(LargeLayoutErase, MovesByTheBandOfTheRectangle)
{
    const EraseCase& e = GetParam();
    game.eraseRect(e.top, e.bottom, e.left, e.right);
    const Covered c = checkTiles();
    EXPECT_EQ(c.top, e.wTop);
    EXPECT_EQ(c.bottom, e.wBottom);
    EXPECT_EQ(c.left, e.wLeft);
    EXPECT_EQ(c.right, e.wRight);
}

// The top row stays put and the bottom row moves down 145. The middle band moves down 70, and also
// right by 100 on its left side or 200 on its right. The call amount box goes down 70 and the
// settlement row 145, both without moving sideways. That row's right edge of 935 is accepted here,
// though it is past the base window's 796.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargeLayoutErase,
    ::testing::Values(EraseCase{"TopRowCards", 4, 103, 380, 445, 4, 103, 380, 445},
                      EraseCase{"BottomRowCards", 426, 525, 380, 445, 571, 670, 380, 445},
                      EraseCase{"MiddleBandLeft", 230, 340, 230, 430, 300, 410, 330, 530},
                      EraseCase{"MiddleBandRight", 200, 260, 450, 500, 270, 330, 650, 700},
                      EraseCase{"CallAmountBox", 263, 344, 0, 149, 333, 414, 0, 149},
                      EraseCase{"SettlementRow", 292, 356, 0, 935, 437, 501, 0, 935}),
    [](const auto& info) { return std::string(info.param.name); });

// A right edge past 796 drops the whole request; it is not clipped to the window.
TEST_F(EraseRect, BaseLayoutIgnoresRectanglesPastTheWindow)
{
    game.eraseRect(0, 581, 0, 900);
    EXPECT_TRUE(screen_log::pictures().empty());
}

TEST_F(EraseRect, SettledHandKeepsItsCaptionRows)
{
    game.handOver = 1;
    game.eraseRect(180, 241, 0, 700);
    game.eraseRect(169, 372, 10, 700);
    game.eraseRect(292, 356, 0, 700);
    EXPECT_TRUE(screen_log::pictures().empty());
    // Ending one row earlier than the first request is enough to be drawn, so that guard goes by
    // the exact rows and not by overlap.
    game.eraseRect(180, 240, 0, 700);
    EXPECT_FALSE(screen_log::pictures().empty());
}

TEST_F(EraseRect, BetPanelStaysWhileTheHumanMayStillRaise)
{
    game.eraseRect(175, 372, 151, 442);
    EXPECT_TRUE(screen_log::pictures().empty());

    spriteFrame = 21;  // a forced erase
    game.eraseRect(175, 372, 151, 442);
    // spriteFrame is a global, so the forcing value is taken back before anything else draws.
    spriteFrame = 1;
    EXPECT_FALSE(screen_log::pictures().empty());
}

// The same request as in the test above, with outOfBetting as the one difference.
TEST_F(EraseRect, BetPanelAreaIsErasedOnceTheHumanCannotBet)
{
    game.outOfBetting[9] = 1;
    game.eraseRect(175, 372, 151, 442);
    EXPECT_FALSE(screen_log::pictures().empty());
}

// A requested top of 175 becomes 190. The structure is not set here, so the test leans on the one
// that drawingTable leaves.
TEST_F(EraseRect, SettledHandUnderNoLimitErasesThePanelFifteenPixelsLower)
{
    game.handState = 5;
    game.eraseRect(175, 372, 151, 442);
    const Covered c = checkTiles();
    EXPECT_EQ(c.top, 190);
}

// A picture is forgotten only when the rectangle covers it fully; a partial erase leaves its
// number, 762 here, in place. Forgetting means going back to 999, and a full clear does it for 769
// as well.
TEST_F(EraseRect, CoveringACentrePictureForgetsIt)
{
    centreImageShown = 762;
    game.eraseRect(250, 335, 232, 405);  // one pixel short on the right
    EXPECT_EQ(centreImageShown, 762);
    game.eraseRect(250, 335, 230, 406);
    EXPECT_EQ(centreImageShown, 999);

    centreImageShown = 769;
    game.eraseRect(0, 581, 0, 796);
    EXPECT_EQ(centreImageShown, 999);
}

// Rows 263 to 344 leave the mark alone, and rows 170 to 260 clear it.
TEST_F(EraseRect, CoveringTheUpperPlateForgetsIt)
{
    knp15UpperShown = 1;
    game.eraseRect(263, 344, 0, 149);  // the lower plate only
    EXPECT_EQ(knp15UpperShown, 1);
    game.eraseRect(170, 260, 0, 149);
    EXPECT_EQ(knp15UpperShown, 0);
}

// Erasing must leave spriteFrame at 1, since a leftover value such as the forcing 21 would change
// the next erase.
TEST_F(EraseRect, LeavesTheStripCellIdle)
{
    game.eraseRect(0, 120, 0, 120);
    EXPECT_EQ(spriteFrame, 1);
}

}  // namespace
