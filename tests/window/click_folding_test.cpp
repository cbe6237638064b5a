/*
 * Checks that foldClick turns a click in the enlarged window into the matching point of the base
 * layout, and leaves clicks alone when all offsets are zero.
 */
#include <gtest/gtest.h>

#include "presentation/click_folding.h"

namespace {

struct FoldCase {
    const char* what;
    int screenWidth;
    TableClick window;
    // The expected result. Its row is 0 for {900, 450}, between the bands, though x still folds to
    // 700.
    TableClick base;
};

// The 1000 x 750 layout: offsets 100, 70, 145. Rows are window y + 10.
constexpr FoldCase kLargeLayoutCases[] = {
    {"end-of-hand button", 1024, {351, 330}, {251, 260}},
    {"board card", 1024, {646, 290}, {446, 220}},
    {"top-left stays", 1024, {50, 100}, {50, 100}},
    {"lower band, middle", 1024, {300, 600}, {200, 455}},
    {"speed gauge, upper part", 1024, {960, 550}, {750, 405}},
    {"sound icon of wide screens", 1024, {960, 495}, {951, 350}},
    {"structure box", 1024, {860, 279}, {660, 209}},
    {"right of the gauge column", 1024, {970, 450}, {770, 380}},
    {"between the bands on the right", 1024, {900, 450}, {700, 0}},
    {"sound icon of narrow screens", 850, {900, 470}, {700, 380}},
};

}  // namespace

TEST(ClickFolding, LargeLayoutFoldsBackIntoTheBaseLayout)
{
    for (const FoldCase& c : kLargeLayoutCases) {
        // The offsets count differently by region: the board card loses 200 and 70, the middle of
        // the lower band 100 and 145.
        const TableClick folded = foldClick(c.window, 100, 70, 145, c.screenWidth);
        EXPECT_EQ(folded.x, c.base.x) << c.what;
        EXPECT_EQ(folded.row, c.base.row) << c.what;
    }
}

TEST(ClickFolding, BaseLayoutIsLeftAlone)
{
    // {960, 550} folds to {750, 405} in the large layout, but must not move here.
    for (TableClick click : {TableClick{500, 300}, TableClick{960, 550}, TableClick{0, 0}}) {
        const TableClick folded = foldClick(click, 0, 0, 0, 1024);
        EXPECT_EQ(folded.x, click.x);
        EXPECT_EQ(folded.row, click.row);
    }
}
