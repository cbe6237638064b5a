// Seat panels, the coins and chip piles of bets and stacks, the winnings and
// the big-blind selector.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

// Starts in the base layout with ten seats of 1000 chips. Tests of the chip piles switch to the
// large layout themselves, since the base layout shows coins for bets and no stack piles.
class SeatPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

// Keeps the log's drawing order, which the tests use to match chip i with its expected file and
// place. The prefix catches every denomination, as the file names differ only after "chips".
std::vector<screen_log::Drawn> chips()
{
    std::vector<screen_log::Drawn> out;
    for (const screen_log::Drawn& d : screen_log::pictures())
        if (d.file.rfind("chips", 0) == 0 || d.file == "coin.bmp") out.push_back(d);
    return out;
}

// Seat 0 sits in column 1: its chip place is (187, 391).
constexpr int kChipX = 187;

TEST_F(SeatPanels, SmallLayoutShowsOneCoinPerBetOfTheStreetWhenTheSeatPutItsChipsIn)
{
    game.raisesInStreet[3] = 1;  // a bet
    game.raisesInStreet[4] = 1;  // a raise
    game.raisesInStreet[5] = 1;  // another raise
    // A last argument of 0 stands for the seat putting its chips in now. The bets of the street
    // are summed over the seats: 1 + 1 + 1 = 3 coins.
    game.drawSeatBetChips(kChipX, 391, 0);  // seat 0 calls
    EXPECT_EQ(chips().size(), 3u);

    // The street now counts 3 + 2 = 5 bets, but seat 0 has not acted again. A redraw, with 100 as
    // the last argument, must repeat the count taken when the seat put its chips in, so three
    // coins stay.
    game.raisesInStreet[6] = 2;  // the street goes on
    screen_log::clearLog();
    game.drawSeatBetChips(kChipX, 391, 100);  // a later redraw of the table
    const auto coins = chips();
    ASSERT_EQ(coins.size(), 3u);
    // The first coin lies 2 pixels right of the chip place and the next ones 18 pixels apart; the
    // row is 19 pixels above it, 391 - 19 = 372.
    const int xs[3] = {kChipX + 2, kChipX + 20, kChipX + 38};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(coins[i].x, xs[i]);
        EXPECT_EQ(coins[i].y, 372);
    }
}

// In each case betsInStreet is larger than coins, so the result comes from the bound and not from
// the number of bets.
struct CoinCapCase {
    const char* name;
    int raiseCap;
    int foldedSeats;  // counted with the all-in seats
    int betsInStreet;
    std::size_t coins;
};

// Repeats the set-up of SeatPanels because a parameterized suite needs a different base class.
class CoinCap : public ::testing::TestWithParam<CoinCapCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

TEST_P(CoinCap, CoinsStopAtTheBoundOfTheCap)
{
    const CoinCapCase& c = GetParam();
    game.raiseCap = c.raiseCap;
    // Counting starts at seat 1, so that seat 0, whose coins are drawn, stays in the hand.
    for (int s = 1; s <= c.foldedSeats; ++s) game.outOfBetting[s] = 1;
    // The whole street is booked on one seat, which is enough because the coins follow the sum
    // over the seats.
    game.raisesInStreet[0] = c.betsInStreet;
    game.drawSeatBetChips(kChipX, 391, 0);
    EXPECT_EQ(chips().size(), c.coins);
}

// With a cap of 2 the bound depends on the seats that are out: 12 bets give 10 coins with three
// out and 8 with six out. Without a real cap, 14 bets still stop at 10.
INSTANTIATE_TEST_SUITE_P(Cases, CoinCap,
                         ::testing::Values(CoinCapCase{"CapFour", 4, 0, 7, 4},
                                           CoinCapCase{"CapTwoThreeOut", 2, 3, 12, 10},
                                           CoinCapCase{"CapTwoSixOut", 2, 6, 12, 8},
                                           CoinCapCase{"NoCap", 999, 0, 14, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeatPanels, LargeLayoutPilesABetByDenominationOneChipAtATime)
{
    table::largeLayout();
    // The pile shows what the seat added in this street, not its whole bet: 1270 - 40 = 1230,
    // which is 500 + 500 + 200 and two small chips for the last 30.
    game.streetStartLevel = 40;
    game.stack[0] = 5000;
    game.bet[0] = 1270;  // 1230 above the street's starting level
    game.pot = 1500;
    // A pot that differs from lastChipPot makes the chips fall one by one with pauses. Equal
    // values would draw the pile at once and fail the pause check below.
    lastChipPot = 0;
    game.drawSeatBetChips(kChipX, 391, 0);

    std::vector<screen_log::Drawn> pile;
    for (const screen_log::Drawn& d : chips())
        if (d.y == 294 + 145) pile.push_back(d);  // the bet row: 391 - 97, lower band
    const std::vector<std::string> files = {"chips4_.bmp", "chips4_.bmp", "chips6_.bmp", "chips5_.bmp",
                                            "chips7_.bmp"};
    // The place of each chip's denomination in the row. A chip moves 3 pixels for each one drawn
    // before it and 16 for each denomination place, so the last stands at 187 + 2 + 4 * 3 + 16 * 5
    // = 281.
    const int js[5] = {0, 0, 1, 4, 5};
    ASSERT_EQ(pile.size(), files.size());
    for (std::size_t i = 0; i < pile.size(); ++i) {
        EXPECT_EQ(pile[i].file, files[i]);
        EXPECT_EQ(pile[i].x, kChipX + 2 + int(i) * 3 + 16 * js[i]);
    }
    // Five chips, each after a pause of 5 ticks (104 ms at speed 24).
    EXPECT_EQ(screen_log::pauses(), (std::vector<int>(5, 104)));
    // Drawing stores the pot it has shown. This is what keeps the redraw below free of pauses.
    EXPECT_EQ(lastChipPot, 1500);

    screen_log::clearLog();
    game.drawSeatBetChips(kChipX, 391, 100);  // the pot has not moved since
    EXPECT_TRUE(screen_log::pauses().empty());
}

TEST_F(SeatPanels, BigBetsPileWithShortPausesUntilTheRestIsSmall)
{
    table::largeLayout();
    game.stack[0] = 5000;
    game.bet[0] = 2000;
    // The pot has to differ from lastChipPot here as well, or there would be no pauses to compare.
    game.pot = 2000;
    game.drawSeatBetChips(kChipX, 391, 0);
    // 500, 500 (rest 2000 and 1500: 2 ticks), then 500, 500 (5 ticks).
    EXPECT_EQ(screen_log::pauses(), (std::vector<int>{41, 41, 104, 104}));
}

TEST_F(SeatPanels, StackOfTwelveThousandShowsTwentyTwoChipsOfFiveHundred)
{
    table::largeLayout();
    game.stack[0] = 12000;
    game.drawSeatStackChips(0, kChipX, 391);
    const auto pile = chips();
    // 12000 would need 24 chips of 500, so the pile is cut off at 22.
    ASSERT_EQ(pile.size(), 22u);
    for (std::size_t i = 0; i < pile.size(); ++i) {
        EXPECT_EQ(pile[i].file, "chips4_.bmp");
        EXPECT_EQ(pile[i].x, kChipX + 2 + int(i));  // step 1 from 6000 on
        EXPECT_EQ(pile[i].y, 355 + 145);
    }
}

TEST_F(SeatPanels, StackChipsAreNotDrawnInTheBaseLayout)
{
    // A raise would call for a label in the large layout. The check is on the whole log, so a
    // text, sound or pause would fail it as well as a picture.
    game.action[9] = kActionRaise;
    game.drawSeatStackChips(9, 371, 391);
    EXPECT_TRUE(platform::hooks().log().empty());
}

// The human's label beside his stack, large layout.
TEST_F(SeatPanels, HumanLabelFollowsHisAction)
{
    table::largeLayout();
    struct {
        int action;
        const char* amountText;
        int cell;
    } cases[] = {{kActionRaise, "120", 1}, {kActionBet, "80", 0}, {kActionCall, "_", 2}, {kActionCheck, "_", 3}, {kActionFold, "_", 4}};
    for (const auto& c : cases) {
        // Without this the labels of the earlier cases would be counted again.
        screen_log::clearLog();
        game.action[9] = c.action;
        std::strcpy(game.seatAmountText[9], c.amountText);
        game.drawSeatStackChips(9, 371, 391);
        const auto labels = screen_log::pictures("bets.bmp");
        ASSERT_EQ(labels.size(), 1u) << "action " << c.action;
        // The labels are cells of one picture, 37 pixels wide, so the cell number is the left edge
        // divided by 37: raise, in cell 1, starts at 37. The cells do not follow the order of the
        // cases.
        EXPECT_EQ(labels[0].source.left / 37, c.cell);
    }
}

// A player who has not acted yet has no label: not "fold".
TEST_F(SeatPanels, HumanWhoHasNotActedShowsNoLabel)
{
    table::largeLayout();
    game.action[9] = kActionNone;
    game.drawSeatStackChips(9, 371, 391);
    EXPECT_TRUE(screen_log::pictures("bets.bmp").empty());
    // The plate must still be drawn. This shows that the label is missing because of the action
    // and not because the function returned early.
    EXPECT_FALSE(screen_log::pictures("alm.bmp").empty());
}

TEST_F(SeatPanels, PanelShowsTheCharacterPortraitOrTheUnknownCell)
{
    std::strcpy(game.characterNames[3], "Sol");
    // The portrait is found by name: seat 0 matches entry 3 and gets cell 3, starting at 3 * 37 =
    // 111. A name without a match gets cell 12.
    game.seatProfiles[0].assign(5, 5, 5, "Sol");
    game.seatProfiles[1].assign(10, 4, 10, "Nobody ");
    game.drawSeatPanel(0);
    game.drawSeatPanel(1);
    const auto portraits = screen_log::pictures("names1.bmp");
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_EQ(portraits[0].source.left / 37, 3);
    // Seat 0 is in column 1, which begins at x 185 in the base layout.
    EXPECT_EQ(portraits[0].x, 185 + 39);
    EXPECT_EQ(portraits[0].y, 417);
    EXPECT_EQ(portraits[1].source.left / 37, 12);
}

TEST_F(SeatPanels, PanelShowsTheTotalAndKeepsTheLastBet)
{
    game.bet[0] = 12345;
    game.stack[0] = 20000;
    game.drawSeatPanel(0);
    // Drawing the panel also changes the game state: it stores the bet it has just seen.
    EXPECT_EQ(game.lastBet[0], 12345);
    const auto digits = screen_log::pictures("newdig3.bmp");
    // One picture per digit. The chips left after the bet, 20000 - 12345 = 7655, would give four,
    // so five pictures rule that amount out.
    ASSERT_EQ(digits.size(), 5u);
    EXPECT_EQ(digits[0].x, 185 + 132);
    EXPECT_EQ(digits[0].y, 394);
}

TEST_F(SeatPanels, HumansNameComesFromTheLongNameWhenItIsLong)
{
    // The short name holds the first seven letters of the long one, so the text drawn shows which
    // of the two was used.
    std::strcpy(playerName, "Maximil");
    std::strcpy(playerNameLong, "Maximilia");
    game.drawSeatPanel(9);
    std::strcpy(playerName, "Bob");
    std::strcpy(playerNameLong, "Bob");
    game.drawSeatPanel(9);
    // The log is not cleared between the two draws, so the names arrive in call order once the
    // caption of the total is taken out.
    std::vector<std::string> names;
    for (const std::string& t : screen_log::texts())
        if (t.find("Total:") == std::string::npos) names.push_back(t);
    EXPECT_EQ(names, (std::vector<std::string>{"Maximilia", "Bob"}));
}

TEST_F(SeatPanels, DealerButtonSitsAtTheOccupiedSeatBeforeTheSmallBlind)
{
    // Seat 3 has the small blind and seat 2 before it is empty, so the search goes back to seat 1.
    // The button lands in the bottom row, in column 0, although the panel drawn is that of seat 3.
    game.firstSeat = 3;
    game.seatEmpty[2] = 1;
    game.drawSeatPanel(3);
    const auto button = screen_log::pictures("f_hand2.bmp");
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].x, 120);
    EXPECT_EQ(button[0].y, 416);
}

TEST_F(SeatPanels, WinningsShowTheAmountTheMarkAndInLargeLayoutsAPile)
{
    // Column 2 < begins at 2 * 185 = 370, and the mark's place below is counted from there.
    game.potParts[4][2] = 1250;  // seat 4: top row, column 2
    game.drawWinnings();
    EXPECT_EQ(screen_log::texts(), (std::vector<std::string>{"$1250"}));
    const auto mark = screen_log::pictures("winner.bmp");
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].x, 370 + 54 - 51);
    EXPECT_EQ(mark[0].y, 156 - 8);  // just below the plate, whose bottom is at 147
    EXPECT_TRUE(chips().empty());

    screen_log::clearLog();
    table::largeLayout();
    game.drawWinnings();
    EXPECT_EQ(chips().size(), 4u);  // 500, 500, 200, 50
}

TEST_F(SeatPanels, BlindSelectorFramesTheButtonOfTheBigBlind)
{
    // 20, 40 and 100 have their own buttons; 60 and 200 both frame the fourth, which serves other
    // amounts.
    const int cases[][2] = {{20, 0}, {40, 1}, {100, 2}, {60, 3}, {200, 3}};
    for (const auto& c : cases) {
        screen_log::clearLog();
        game.bigBlind = c[0];
        game.drawBlindSelector(13);
        std::vector<platform::Rect> lines;
        // A logged line keeps its two end points in the source rectangle, so left and top are the
        // start, right and bottom the end.
        for (const platform::LogEntry& e : platform::hooks().log())
            if (e.kind == platform::LogKind::Line) lines.push_back(e.source);
        ASSERT_EQ(lines.size(), 4u);
        // The buttons are 35 pixels wide from x 446, so a big blind of 100 starts its frame at 446
        // + 70 = 516. The first line is the top edge and the last one the right edge.
        const int x1 = 446 + 35 * c[1];
        EXPECT_EQ(lines[0], (platform::Rect{x1, 317, x1 + 35, 317})) << "big blind " << c[0];
        EXPECT_EQ(lines[3], (platform::Rect{x1 + 35, 317, x1 + 35, 342}));
    }
    EXPECT_EQ(screen_log::texts(), (std::vector<std::string>{"Big Blind"}));
}

}  // namespace

namespace {

// Tournament amounts reach seven digits; the amount text holds them whole.
TEST_F(SeatPanels, SevenDigitAmountTextIsKeptAndDrawnWhole)
{
    static_assert(sizeof game.seatAmountText[0] >= 8, "seven digits and the terminator");
    // The stacks must be larger than the bet of 1234567, since a stack includes what its seat has
    // bet.
    table::fullTable(3000000);
    game.bet[5] = 1234567;
    game.action[5] = kActionBet;
    std::snprintf(game.seatAmountText[5], sizeof game.seatAmountText[5], "%d", 1234567);
    game.drawTable();

    EXPECT_STREQ(game.seatAmountText[5], "1234567");
    const int c = 3 * 185;  // seat 5: top row, column 3
    std::vector<screen_log::Drawn> digits;
    for (const screen_log::Drawn& d : screen_log::pictures("newdig3.bmp"))
        if (d.y == 130 && d.x < c + 100) digits.push_back(d);  // not the panel's total
    ASSERT_EQ(digits.size(), 7u);
    // The first digit stands at 555 + 48 = 603. Counting seven pictures shows that no digit was
    // lost between the text and the screen.
    EXPECT_EQ(digits[0].x, c + 48);
    std::vector<screen_log::Drawn> labels;
    for (const screen_log::Drawn& d : screen_log::pictures("bets.bmp"))
        if (d.y == 130 && d.x == c + 11 - 3) labels.push_back(d);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].source.left, 0) << "the bet label";
}

}  // namespace

namespace {

// In windows whose seat columns spread with the width, every seat's name,
// caption and winnings stand within its column, from the panel's left edge
// to the end of its total plate (88 pixels wide at c + 90).
TEST_F(SeatPanels, NamesCaptionsAndWinningsStayInTheirColumnsAtEveryLayoutWidth)
{
    struct Window {
        int width, height;
    };
    for (const Window w : {Window{1000, 750}, Window{1200, 900}, Window{1280, 1024}, Window{1600, 1000},
                           Window{1920, 1200}}) {
        // The same rule as for a resize: from 1010 pixels the offsets and the spacing follow the
        // window, below that they are fixed. At 1280 x 1024 this gives offsets of 240, 212 and 424
        // and a spacing of 1280 * 925 / 1000 / 5 = 236.
        const bool large = w.width >= 1010;
        layoutOffsetX = large ? (w.width - 800) / 2 : 100;
        layoutOffsetY = large ? (w.height - 600) / 2 : 70;
        layoutOffsetLow = large ? w.height - 600 : 145;
        seatSpacing = large ? w.width * 925 / 1000 / 5 : 185;
        setHeadlessWindowSize(w.width, w.height);
        tournamentMode = 1;
        game.tournamentTableSize = 10;
        for (int k = 0; k < 10; ++k) std::snprintf(game.tournamentNameText[k], 15, "Seat%d", k);
        // These seats stand in the two rightmost columns of both rows, where a wrong spacing adds
        // up most. At 1280 column 4 begins at 944; with the fixed spacing of 185 it would be 740.
        for (const int seat : {6, 7, 5, 8}) {
            screen_log::clearLog();
            game.potParts[seat][2] = 1250;
            game.drawSeatPanel(seat);
            game.drawWinnings();
            // Cleared again so that the next seat's drawing shows its own winnings alone.
            game.potParts[seat][2] = 0;
            const int column = seat == 6 || seat == 7 ? 4 : 3;
            const int c = column * seatSpacing;
            const std::vector<platform::LogEntry> texts = platform::hooks().entries(platform::LogKind::Text);
            // The three texts are the name, the caption of the total and the winnings. A missing
            // one would otherwise pass unnoticed, as the loop checks only what was logged.
            ASSERT_EQ(texts.size(), 3u) << seat;
            for (const platform::LogEntry& t : texts) {
                // The caption's text starts with blanks that reach into the plate.
                EXPECT_GE(t.x, c - 1) << w.width << " seat " << seat << " \"" << t.name << "\"";
                EXPECT_LT(t.x, c + 90) << w.width << " seat " << seat << " \"" << t.name << "\"";
            }
        }
    }
}

}  // namespace
