#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/computer_table.h"
#include "support/table_fixture.h"

// Faults that whole hands played by the headless table ran into, each cut
// down to the smallest table that shows it. They are disabled until the
// rules they test are mended; run them with --gtest_also_run_disabled_tests.

namespace {

// River: seat 8 shoved 3820 over a folded 3530, so its uncalled 290 goes
// back and it is marked cut back at 3530. The all-in levelling then lifts
// the human, all-in for his whole 3480, to that 3530: his stack ends at -50.
// The levelling must never take a seat beyond its stack. (Whole-hand sweep,
// Pot Limit, cap 2, ten seats, tactic 10, seed 1222, hand 29.)
TEST(AllInLevelling, DISABLED_NeverBeyondTheStack)
{
    table::reset();
    const char* fillers[9][2] = {{"2s", "3s"}, {"2h", "3h"}, {"2d", "3d"}, {"4s", "5h"}, {"4h", "5d"},
                                 {"4d", "6h"}, {"6s", "8h"}, {"6d", "8d"}, {"8s", "3c"}};
    for (int s = 0; s < 9; ++s) table::holeCards(s, fillers[s][0], fillers[s][1]);
    table::holeCards(9, "5s", "6c");
    table::holeCards(8, "As", "Ah");  // the best hand: the human loses
    table::boardCards("2c", "7d", "9h", "Js", "4c");
    street = 3;
    game.structure = 2;
    game.bigBlind = 40;
    table::folded(3, 4990, 3530);
    table::allIn(7, 3290, 3290, 3);
    table::allIn(8, 3820, 3820, 4);
    table::allIn(9, 3480, 3480, 3);
    game.playersInHand = 4;
    const int chips = table::stackSum();
    skipDelays = 1;
    game.settleHand();
    EXPECT_EQ(table::stackSum(), chips);
    for (int s : {3, 7, 8, 9}) EXPECT_GE(game.stack[s], 0) << "seat " << s;
}

}  // namespace
