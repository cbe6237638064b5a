// Numbers from the digit strips, single label cells, text placement and the
// pen.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/pen.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

// Draws numbers, label cells, text and pen lines through the game, then reads the platform log to
// check which part of which picture, or which text, landed where. Each test starts from a freshly
// prepared table, and several count log entries without clearing first, so the set-up must leave
// the log free of pictures and text. The text position tests use their own fixture, which adds the
// large layout. Cell numbers come from the left edge of the logged source rectangle.
class NumbersAndText : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

struct Cell {
    int cell;
    int x;
};

// Turns the logged pictures of one strip into cell numbers with their screen x, in drawing order.
// The left edge divided by the cell width gives the cell, so 30 in a strip of width 6 is cell 5.
// The remainder check catches a source rectangle that straddles two cells.
std::vector<Cell> cellsOf(const char* file, int cellWidth)
{
    std::vector<Cell> out;
    for (const screen_log::Drawn& d : screen_log::pictures(file)) {
        EXPECT_EQ(d.source.width(), cellWidth);
        EXPECT_EQ(d.source.left % cellWidth, 0);
        out.push_back({d.source.left / cellWidth, d.x});
    }
    return out;
}

TEST_F(NumbersAndText, DigitsAreDrawnLeftToRightWithInnerZeros)
{
    game.drawNumber(1005, 772, 100, 130, 7);
    const auto cells = cellsOf("newdig3.bmp", 6);
    ASSERT_EQ(cells.size(), 4u);
    // Cell and x for each digit of 1005: the start at 100 grows by the spacing argument 7, and the
    // inner zeros take up a place like the other digits.
    const int expected[4][2] = {{1, 100}, {0, 107}, {0, 114}, {5, 121}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cells[k].cell, expected[k][0]);
        EXPECT_EQ(cells[k].x, expected[k][1]);
    }
    EXPECT_EQ(spriteFrame, 1);
}

TEST_F(NumbersAndText, ZeroAndNegativeAmountsDrawNothing)
{
    game.drawNumber(0, 772, 100, 130, 7);
    game.drawNumber(-40, 771, 100, 130, 7);
    EXPECT_TRUE(screen_log::pictures().empty());
}

TEST_F(NumbersAndText, SevenDigitAmountsFitTheStrip)
{
    game.drawNumber(1234567, 773, 48, 220, 10);
    const auto cells = cellsOf("big_dig_.bmp", 10);
    ASSERT_EQ(cells.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(cells[k].cell, k + 1);
        EXPECT_EQ(cells[k].x, 48 + 10 * k);
    }
}

TEST_F(NumbersAndText, LabelStripsDrawOneCell)
{
    game.drawNumber(3, 776, 53, 394, 0);
    // For these strips the number picks the cell itself and is not split into digits: 12 gives one
    // picture from cell 12, with its left edge at 12 * 37 = 444, not a 1 and a 2.
    game.drawNumber(12, 777, 40, 417, 0);
    game.drawNumber(8, 778, 83, 154, 0);
    EXPECT_EQ(cellsOf("bets.bmp", 37).at(0).cell, 3);
    EXPECT_EQ(cellsOf("names1.bmp", 37).at(0).cell, 12);
    EXPECT_EQ(cellsOf("combin.bmp", 100).at(0).cell, 8);
    EXPECT_EQ(screen_log::pictures().size(), 3u);
}

TEST_F(NumbersAndText, RaiseDigitsAreDroppedForARaiseNobodyCanAnswer)
{
    game.handState = 0;
    for (int s = 1; s < 10; ++s) game.outOfBetting[s] = 1;
    game.bet[0] = 200;  // seat 0 raised, everybody else has folded
    std::snprintf(game.seatAmountText[0], sizeof game.seatAmountText[0], "%d", 160);
    game.labelSeat = 0;
    game.drawNumber(160, 7720, 240, 394, 7);
    EXPECT_TRUE(screen_log::pictures().empty());

    game.outOfBetting[9] = 0;  // the human can still answer
    // Written afresh so that this call does not depend on what the first one left in the text; the
    // human's return to the betting is then what brings back the three digits of 160.
    std::snprintf(game.seatAmountText[0], sizeof game.seatAmountText[0], "%d", 160);
    game.drawNumber(160, 7720, 240, 394, 7);
    EXPECT_EQ(screen_log::pictures("newdig1.bmp").size(), 3u);
}

// Where text lands in the large layout.
struct TextCase {
    const char* name;
    int x, y;
    int windowX, windowY;
};

class LargeLayoutText : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::largeLayout();
    }
};

TEST_P(LargeLayoutText, MovesByItsBand)
{
    const TextCase& c = GetParam();
    game.drawText(c.x, c.y, "x", 7, -5, 2);
    const auto& log = platform::hooks().log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].x, c.windowX);
    EXPECT_EQ(log[0].y, c.windowY);
}

// In the middle of the screen y grows by 70 and x by 0, 100 or 200 depending on how far right it
// starts. The top row name stays put, and the two lower lines move down by 145 only. The last case
// would reach 760 + 200 = 960 but is held at 902.
INSTANTIATE_TEST_SUITE_P(Cases, LargeLayoutText,
                         ::testing::Values(TextCase{"TacticCaption", 450, 168, 550, 238},
                                           TextCase{"RightOfTheMiddle", 500, 200, 700, 270},
                                           TextCase{"LeftColumn", 60, 200, 60, 270},
                                           TextCase{"TopRowName", 185, 107, 185, 107},
                                           TextCase{"BottomRowName", 185, 411, 185, 556},
                                           TextCase{"LowerBandLine", 31, 426, 31, 571},
                                           TextCase{"RightEdgeIsPulledIn", 760, 300, 902, 370}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumbersAndText, TextTakesColourFontAndSizeFromItsTables)
{
    game.drawText(10, 10, "Total:", 6, -6, 2);
    game.drawText(10, 10, "Guest", 14, -6, 1);
    // Must come after the "Guest" line: the font argument 9 selects nothing, so the MS Serif set
    // there carries over. The size argument counts from 15 points, so 0 gives 15 and the -6 above
    // gives 9.
    game.drawText(10, 10, "same", 99, 0, 9);  // colour and font kept
    const auto& log = platform::hooks().log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].extra, "Times New Roman");
    EXPECT_EQ(log[1].extra, "MS Serif");
    EXPECT_EQ(log[2].extra, "MS Serif");
    EXPECT_EQ(log[0].value, platform::pointsToPixels(9));
    EXPECT_EQ(log[2].value, platform::pointsToPixels(15));
}

TEST_F(NumbersAndText, CardAsTextIsASuitLetterAndARank)
{
    game.drawCardText(2, 11, 370, 430, 1);
    game.drawCardText(7, 20, 370, 430, 2);  // outside both ranges
    EXPECT_EQ(screen_log::texts(), (std::vector<std::string>{"d", "K"}));
    const auto& log = platform::hooks().log();
    // The suit letter lands 20 right of and 39 below the position given, and the rank follows 12
    // further right. The card outside the ranges adds no text.
    EXPECT_EQ(log[0].x, 390);
    EXPECT_EQ(log[0].y, 469);
    EXPECT_EQ(log[1].x, 402);
}

TEST_F(NumbersAndText, PenLinesTakeTheLayoutOnlyOnTheOptionsScreen)
{
    table::largeLayout();
    penColour(12);
    penLine(10, 20, 30, 20);
    // Mode 5 is what makes the same line move by 100 and 70; before it, the large layout alone
    // leaves the pen's coordinates as given.
    screenMode = 5;
    penLine(10, 20, 30, 20);
    const auto& log = platform::hooks().log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].source, (platform::Rect{10, 20, 30, 20}));
    EXPECT_EQ(log[1].source, (platform::Rect{110, 90, 130, 90}));
}

}  // namespace
