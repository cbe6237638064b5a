// The action label the table drawing gives a seat, and the amount beside it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

// One seat's state going in and the pictures expected out. With cell at -1 the test ends at the
// check for no label, so labelX, digits and digitFile are not looked at.
struct LabelCase {
    const char* name;
    int action;
    int street;
    int bet;
    const char* amountText;
    // Outranks action: the AllIn case keeps kActionFold and still expects cell 6, not the fold's
    // 4.
    bool allIn;
    int cell;         // -1: no label
    int labelX;       // window x, the strip's 3-pixel shift included
    int digits;       // digits drawn beside the label
    // Only this picture is counted, so zero digits here says nothing about digits drawn from
    // another file.
    const char* digitFile;
};

class ActionLabel : public ::testing::TestWithParam<LabelCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
        // Keeps firstSeat off kSeat; the small blind test sets the two equal.
        game.firstSeat = 2;
    }
};

constexpr int kSeat = 3;  // top row, column 1
constexpr int kColumn = 185;

TEST_P(ActionLabel, FollowsTheSeatsLastAction)
{
    const LabelCase& c = GetParam();
    street = c.street;
    game.bet[kSeat] = c.bet;
    game.lastBet[kSeat] = c.bet;
    game.action[kSeat] = c.action;
    std::strcpy(game.seatAmountText[kSeat], c.amountText);
    if (c.allIn) {
        game.outOfBetting[kSeat] = 1;
        game.allInRecord[kSeat].street = 1;
    }
    game.drawTable();

    std::vector<screen_log::Drawn> labels;
    // The label is picked out of the strip's drawings by place: y 130 and x strictly between 185
    // and 245.
    for (const screen_log::Drawn& d : screen_log::pictures("bets.bmp"))
        if (d.y == 130 && d.x < kColumn + 60 && d.x > kColumn) labels.push_back(d);
    if (c.cell < 0) {
        EXPECT_TRUE(labels.empty());
        return;
    }
    ASSERT_EQ(labels.size(), 1u);
    // Cells in the strip are 37 pixels wide, so a source starting at 148 is cell 4.
    EXPECT_EQ(labels[0].source.left / 37, c.cell);
    EXPECT_EQ(labels[0].x, c.labelX);

    std::size_t digits = 0;
    // There is no left bound, so this relies on no digit from the same file standing at y 130 in a
    // column further left.
    for (const screen_log::Drawn& d : screen_log::pictures(c.digitFile))
        if (d.y == 130 && d.x < kColumn + 100) ++digits;
    EXPECT_EQ(digits, std::size_t(c.digits));
}

// Where digits are expected the label sits at kColumn + 13 instead of + 21 or + 23, and a raise
// counts newdig1.bmp where a bet counts newdig3.bmp. BigBlindPreflop is a kActionRaise on street
// 0, yet expects cell 5 and no digits in spite of its text "40".
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionLabel,
    ::testing::Values(LabelCase{"Fold", kActionFold, 1, 40, "_", false, 4, kColumn + 23, 0, "newdig3.bmp"},
                      LabelCase{"Check", kActionCheck, 1, 40, "_", false, 3, kColumn + 21, 0, "newdig3.bmp"},
                      LabelCase{"Call", kActionCall, 1, 120, "_", false, 2, kColumn + 21, 0, "newdig3.bmp"},
                      LabelCase{"Bet", kActionBet, 1, 240, "200", false, 0, kColumn + 13, 3, "newdig3.bmp"},
                      LabelCase{"BigBlindPreflop", kActionRaise, 0, 40, "40", false, 5, kColumn + 23, 0, "newdig1.bmp"},
                      LabelCase{"Raise", kActionRaise, 1, 760, "640", false, 1, kColumn + 13, 3, "newdig1.bmp"},
                      LabelCase{"AllIn", kActionFold, 1, 1000, "_", true, 6, kColumn + 21, 0, "newdig3.bmp"},
                      LabelCase{"NotYetActed", kActionNone, 1, 40, "_", false, -1, 0, 0, "newdig3.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixture is parameterised but this test is not, so GetParam must not be called here. The
// action is kActionBet, which gives cell 0 in the Bet case; as first seat on street 0 it must give
// 5.
TEST_F(ActionLabel, SmallBlindShowsTheBlindLabel)
{
    street = 0;
    game.firstSeat = kSeat;
    game.bet[kSeat] = 20;
    game.action[kSeat] = kActionBet;
    game.drawTable();
    std::vector<int> cells;
    for (const screen_log::Drawn& d : screen_log::pictures("bets.bmp"))
        if (d.y == 130 && d.x > kColumn && d.x < kColumn + 60) cells.push_back(d.source.left / 37);
    EXPECT_EQ(cells, (std::vector<int>{5}));
}

// Puts all ten seats out of betting, then takes kSeat back in, so it is the one seat that can
// still bet.
TEST_F(ActionLabel, ABetNobodyCanAnswerIsShownAsACall)
{
    for (int s = 0; s < 10; ++s) {
        game.outOfBetting[s] = 1;
        game.allInRecord[s].street = s == kSeat ? 0 : 1;
    }
    game.outOfBetting[kSeat] = 0;
    game.action[kSeat] = kActionBet;
    std::strcpy(game.seatAmountText[kSeat], "200");
    street = 1;
    game.drawTable();
    // The draw changes the game state, not just the screen: the stored action and the amount text
    // are both rewritten.
    EXPECT_EQ(game.action[kSeat], kActionCall);
    EXPECT_STREQ(game.seatAmountText[kSeat], "");
}

// In the large layout the human's stack drawing puts his label beside his
// chips; when the table drawing then labels him itself (his small blind here),
// the plate is laid again first, so the two labels never stand on each other.
TEST_F(ActionLabel, HumansBlindLabelStandsAloneOnItsPlateInTheLargeLayout)
{
    table::largeLayout();
    street = 0;
    game.firstSeat = 9;
    game.bet[9] = 20;
    game.action[9] = kActionBet;
    std::strcpy(game.seatAmountText[9], "20");
    game.drawTable();

    // The base place moved into the large window: x is 2 * 185 + 1 = 371 and y is 391 + 145 = 536.
    const int plateX = 2 * kColumn + 1, plateY = 391 + 145;
    const auto log = screen_log::pictures();
    // log.size() stands for "not found". The loop keeps the last match, because labels drawn
    // before the final plate are covered by it and must not count.
    std::size_t lastPlate = log.size();
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].file == "alm.bmp" && log[i].x == plateX && log[i].y == plateY) lastPlate = i;
    ASSERT_LT(lastPlate, log.size()) << "the human's plate is drawn";
    std::vector<int> cells;
    std::size_t digits = 0;
    for (std::size_t i = lastPlate + 1; i < log.size(); ++i) {
        // Keeps what starts on the label's row, three pixels below the plate's top, with x from
        // 371 to 451.
        if (log[i].y != 394 + 145 || log[i].x < plateX || log[i].x > plateX + 80) continue;
        if (log[i].file == "bets.bmp") cells.push_back(log[i].source.left / 37);
        if (log[i].file == "newdig3.bmp" || log[i].file == "newdig1.bmp") ++digits;
    }
    EXPECT_EQ(cells, (std::vector<int>{5}));
    EXPECT_EQ(digits, 0u);
}

}  // namespace
