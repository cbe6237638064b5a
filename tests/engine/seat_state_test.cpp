#include <gtest/gtest.h>

#include "engine/table/seat_state.h"
#include "support/fresh_game.h"

namespace {

struct SeatCase {
    int outOfBetting;
    int allInStreet;
    int share;
    bool folded;
};

// An all-in seat whose share rounded down to 0 has not folded.
constexpr SeatCase kSeatCases[] = {
    {0, 0, 0, false},   // still betting
    {1, 0, 0, true},    // folded or empty
    {1, 2, 0, false},   // all-in on the flop, share rounded to 0
    {1, 1, 160, false}, // all-in pre-flop with a share
    {1, 22, 0, false},  // cut back at the settlement
};

}  // namespace

TEST(SeatState, FoldedMeansOutOfBettingWithoutAllIn)
{
    for (const SeatCase& c : kSeatCases) {
        freshGame();
        game.outOfBetting[4] = c.outOfBetting;
        game.allInRecord[4] = AllInRecord{c.allInStreet, c.share};
        EXPECT_EQ(seatFolded(game, 4), c.folded) << "out " << c.outOfBetting << " street " << c.allInStreet;
        EXPECT_EQ(seatInHand(game, 4), !c.folded);
        EXPECT_EQ(seatAllIn(game, 4), c.allInStreet != 0);
    }
}
