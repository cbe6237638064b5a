#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/table_builder.h"

namespace {

class Pressure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Heads-up: seat 0 against the human, level 100, average stack ten levels.
        table::setUp(2, 100, kNoLimit, 1000);
        table::onStreet(1, "2c 7d Ks");
    }
};

TEST_F(Pressure, HeadsUpRaiseAgainstDeepStacks)
{
    // No betting engine is needed for the level: the seat has matched it.
    game.lastBet[9] = 100;
    table::putsIn(9, 100, kActionRaise);
    table::putsIn(0, 100, kActionCall);
    // 24 / 2 = 12, x 3 / 2 = 18, / 5 = 3, / 3 = 1; stack / bet = 10 and the
    // seat has matched the level: x 5 / 4 = 1.
    EXPECT_EQ(game.bettingPressure(0), 1);
}

TEST_F(Pressure, SeatWithNothingInIsPressedAQuarterMore)
{
    table::setUp(6, 20, kNoLimit, 1000);
    table::onStreet(1, "2c 7d Ks");
    game.lastBet[9] = 40;
    for (int s = 1; s < 5; ++s) table::putsIn(s, 40, kActionCall);
    table::putsIn(9, 40, kActionRaise);
    game.toAct[0] = 1;
    // Seats 1..4 call (6 each), the human raised (24): 48 / 2 = 24; r = 25: x1;
    // six players: x 2 / 3 = 16; n = 6; bet 0: x 5 / 4 = 20.
    EXPECT_EQ(game.bettingPressure(0), 20);
}

TEST_F(Pressure, BlindThatHasNotRaisedWeighsFive)
{
    table::setUp(3, 100, kNoLimit, 10000);
    game.plannedBetEarly[9] = 100;
    table::putsIn(9, 100, kActionRaise);
    table::putsIn(1, 50, kActionBet);
    game.plannedBetEarly[1] = 50;
    game.lastBet[9] = 100;
    table::putsIn(0, 100, kActionCall);
    // 5 + 5 = 10 / 2 = 5; r = 100: 2 x 5 / 3 = 3; three players: 1; n = 3:
    // 2 / 3 = 0.
    EXPECT_EQ(game.bettingPressure(0), 0);
    // A real raise of the human counts 24: 29 / 2 = 14 -> 9 -> 3 -> 2; then
    // the seat has matched: x 5 / 4 = 2.
    game.plannedBetEarly[9] = 300;
    EXPECT_EQ(game.bettingPressure(0), 2);
}

}  // namespace
