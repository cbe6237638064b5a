/*
 * Checks three pieces of engine arithmetic: rounding a bet to a tidy amount, scoring how much a
 * seat has to fear from the board and its opponents, and lowering a pairs value by what the board
 * alone provides. Ratings, board values and straight codes are written directly into the shared
 * game object, so the cases test the scoring rules rather than hand evaluation. Since that state
 * is global, the table is set up first, and the street, cards and ratings are laid on top of it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/table_builder.h"

namespace {

struct RoundCase {
    int amount;
    int rounded;
};

// GoogleTest picks this overload by argument lookup, so a failing case reads "180 -> 200". Without
// it the struct would be printed as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.amount << " -> " << c.rounded; }

class RoundBet : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundBet, GivesTheTidyAmount)
{
    EXPECT_EQ(game.roundBet(GetParam().amount), GetParam().rounded) << "amount " << GetParam().amount;
}

// Most amounts sit in pairs on both sides of a switch: 179 goes down to 150 and 180 up to 200, 520
// down to 500 and 521 up to 550. Anything below 50, negative amounts included, gives 50, so the
// result is never zero here.
INSTANTIATE_TEST_SUITE_P(Bands, RoundBet,
                         ::testing::Values(RoundCase{-30, 50}, RoundCase{0, 50}, RoundCase{49, 50},
                                           RoundCase{50, 100}, RoundCase{99, 100}, RoundCase{149, 100},
                                           RoundCase{150, 150}, RoundCase{179, 150}, RoundCase{180, 200},
                                           RoundCase{199, 200}, RoundCase{249, 200}, RoundCase{250, 250},
                                           RoundCase{279, 250}, RoundCase{280, 300}, RoundCase{499, 500},
                                           RoundCase{520, 500}, RoundCase{521, 550}, RoundCase{1079, 1050},
                                           RoundCase{1080, 1100}, RoundCase{12345, 12350}));

// Seat 0 starts with the highest rating, 300 against 100 and 100, so no opponent adds to its
// danger until a test raises one. From then on the excess over seat 0 counts one point per 200.
class Danger : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::setUp(3, 20, kNoLimit);
        table::rates(0, 300);
        table::rates(1, 100);
        table::rates(9, 100);
    }
};

TEST_F(Danger, FlushSuitOnTheFlop)
{
    struct Case {
        const char* holding;
        int expected;
    } cases[] = {
        {"Ah 2c", 5 / 3},  // one heart: 5 more, a third as nobody holds more
        {"Ah 2h", 0},      // two hearts: nothing for the suit
    };
    table::onStreet(1, "3h 8h Jh");
    for (const Case& c : cases) {
        table::holds(0, c.holding);
        EXPECT_EQ(game.dangerScore(0), c.expected) << c.holding;
    }
    // An opponent holding more shows the full suit part: 5 + 400 / 200.
    table::rates(1, 700);
    // The loop above ended on two hearts, which would remove the suit part, so the holding with
    // one heart is dealt again.
    table::holds(0, "Ah 2c");
    EXPECT_EQ(game.dangerScore(0), 5 + 2);
}

// With four hearts on the board, a queen or king of hearts in the hand removes the 8 points, in
// either card position. The nine of hearts is too low, and the jack of clubs beside it does not
// help because the high card must be the heart.
TEST_F(Danger, FourOfASuitOnTheTurn)
{
    table::onStreet(2, "3h 8h Jh 5h");
    table::rates(1, 900);  // 600 more than the seat: + 3
    struct Case {
        const char* holding;
        int expected;
    } cases[] = {
        {"9c 2c", 8 + 3},
        {"Qh 2c", 3},
        {"2c Kh", 3},
        {"Jc 9h", 8 + 3},
    };
    for (const Case& c : cases) {
        table::holds(0, c.holding);
        EXPECT_EQ(game.dangerScore(0), c.expected) << c.holding;
    }
}

TEST_F(Danger, StraightGroupOfTheStreet)
{
    table::rates(1, 500);  // 200 more: + 1
    table::holds(0, "2c 3d");
    // Two decimal digits belong to each street. The flop's 12 is worth 8 points, while the 7 and
    // the 5 are worth 3 each.
    game.boardStraightCode = 120705;  // flop 12, turn 7, river 5
    struct Case {
        int street;
        int expected;
    } cases[] = {{1, 8 + 1}, {2, 3 + 1}, {3, 3 + 1}};
    // Indexed by street number, so the first entry just fills the pre-flop place.
    const char* boards[] = {"", "4s 9h Tc", "4s 9h Tc 2d", "4s 9h Tc 2d Kc"};
    for (const Case& c : cases) {
        table::onStreet(c.street, boards[c.street]);
        EXPECT_EQ(game.dangerScore(0), c.expected) << "street " << c.street;
    }
}

TEST_F(Danger, FullHouseIsNeverInDanger)
{
    table::onStreet(3, "3h 8h Jh 5h 6h");
    game.boardStraightCode = 161616;
    table::holds(0, "8c 8d");
    // The rating is what marks the full house. It must silence both threats set up above, five
    // hearts on the board and a straight group of 16 on each street.
    table::rates(0, 1506);
    EXPECT_EQ(game.dangerScore(0), 0);
    // Only an opponent holding more adds to it: 1812 - 1506 = 306.
    table::rates(1, 100, 0, 1812);
    // 306 / 200 = 1, with nothing added for the board.
    EXPECT_EQ(game.dangerScore(0), 1);
}

TEST_F(Danger, FoldedAndAllInOpponentsDoNotCount)
{
    table::onStreet(1, "3h 8h Jh");
    table::holds(0, "Ah 2c");
    table::rates(1, 1500);
    table::folds(1);
    // If the folded seat still counted, its excess of 1200 would add 6 and the suit part would
    // stay whole, giving 11 instead of 1.
    EXPECT_EQ(game.dangerScore(0), 5 / 3);
    table::rates(9, 1500);
    // An all-in is described by two fields together: the seat is out of betting and its record
    // holds a non-zero street.
    game.outOfBetting[9] = 1;
    game.allInRecord[9].street = 2;
    EXPECT_EQ(game.dangerScore(0), 5 / 3);
}

TEST_F(Danger, ExcessAboveTwoThousandCountsTen)
{
    table::onStreet(1, "3h 8h Jh");
    table::holds(0, "Ah 2c");
    table::rates(0, 100);
    table::rates(1, 100, 0, 1400);   // a flush counts above 700: 1300
    table::rates(9, 100, 1310, 0);   // a straight: 1210, 2510 in all
    // The excesses of both opponents are added up. Plain division would give 2510 / 200 = 12, so
    // the 10 shows that the fixed amount applies.
    EXPECT_EQ(game.dangerScore(0), 5 + 10);
}

TEST_F(Danger, OmahaNeedsTwoOfTheSuitAndABigOne)
{
    gameKind = 2;
    table::onStreet(1, "3h 8h Jh");
    table::rates(1, 700);
    struct Case {
        const char* holding;
        int expected;
    } cases[] = {
        {"Ah 2c 3d 4s", 8 + 2},  // one heart only
        {"2h 4h 3d 4s", 8 + 2},  // two hearts, none big
        {"Qh 4h 3d 4s", 2},      // two hearts with the queen
    };
    for (const Case& c : cases) {
        table::holds(0, c.holding);
        EXPECT_EQ(game.dangerScore(0), c.expected) << c.holding;
    }
    // gameKind is a global that outlives the test. EXPECT does not leave the function on failure,
    // so this reset is reached even when a case fails.
    gameKind = 1;
}

struct DiscountCase {
    int street;
    const char* board;
    int boardValue;
    const char* holding;
    int pairs;
    int expected;
};

void PrintTo(const DiscountCase& c, std::ostream* os)
{
    *os << "street " << c.street << " board " << c.board << " holding " << c.holding << " B " << c.pairs;
}

class Discount : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(Discount, LowersPairsByTheBoard)
{
    const DiscountCase& c = GetParam();
    table::setUp(3, 20, kNoLimit);
    table::onStreet(c.street, c.board);
    // boardValue has no pre-flop entry: index 0 is the flop, hence the street minus one.
    game.boardValue[c.street - 1] = c.boardValue;
    table::holds(0, c.holding);
    table::rates(0, c.pairs);
    EXPECT_EQ(game.boardDiscount(0), c.expected);
    EXPECT_EQ(game.handBasic.value[0], c.expected) << "the result is stored as the seat's pairs value";
}

// The discount is all or nothing in these cases. A hand that adds only a kicker to the board's
// pair drops to 0, while one that improves on it keeps its full value: eights and kings stay 911
// and do not become 911 - 611 = 300.
INSTANTIATE_TEST_SUITE_P(
    Examples, Discount,
    ::testing::Values(DiscountCase{3, "Kc Kd 4s 7h 2c", 611, "9c 8d", 611, 0},      // nothing but the board's kings
                      DiscountCase{3, "Kc Kd 4s 7h 2c", 611, "8c 8d", 911, 911},    // eights and kings
                      DiscountCase{3, "Kc Kd 4s 7h 2c", 611, "Ac 8d", 611, 0},      // ace kicker: 611 - 611
                      DiscountCase{1, "5c 5d Js", 203, "9c 8d", 203, 0},             // only the board's fives
                      DiscountCase{1, "5c 5d Js", 203, "5h 8d", 1003, 1003},         // three fives
                      DiscountCase{1, "5c 5d Js", 203, "7h 7d", 705, 705},           // sevens and fives
                      DiscountCase{1, "5c 8d Js", 190, "9c 8h", 206, 206}));        // board not paired

TEST(DiscountPreflop, LeavesPairsAlone)
{
    table::setUp(3, 20, kNoLimit);
    table::rates(0, 212);
    EXPECT_EQ(game.boardDiscount(0), 212);
}

// Two conditions must both hold: a lead of at least 200 over the board value and a minimum that
// rises with the board. 950 against 700 leads by 250 but is under 1000, so it gives 0; 1200
// against 1005 leads by just 195 and also gives 0.
TEST(DiscountOmaha, TurnAndRiverRules)
{
    table::setUp(3, 20, kNoLimit);
    gameKind = 2;
    struct Case {
        int bv;
        int pairs;
        int expected;
    } cases[] = {
        {203, 790, 0},     // below 800
        {203, 850, 850},   // B - bv >= 200
        {405, 850, 0},     // below 900 with a board of two pairs
        {700, 950, 0},     // below 1000 with trips on board
        {1005, 1200, 0},   // full house on board
        {1005, 1305, 1305}, // a better full house stays
    };
    table::onStreet(2, "Kc Kd 4s 7h");
    table::holds(0, "2c 3d 4h 5s");
    for (const Case& c : cases) {
        game.boardValue[1] = c.bv;
        // Set again for each case, because the previous call stored its result as the seat's pairs
        // value.
        table::rates(0, c.pairs);
        const int expected = c.expected;
        EXPECT_EQ(game.boardDiscount(0), expected) << c.bv << " " << c.pairs;
    }
    gameKind = 1;
}

}  // namespace
