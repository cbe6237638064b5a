// How the players at a simulated table join the pot and how much they bet,
// roll by roll.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "tournament/simulated_hand.h"

namespace {

using tournament::BetSituation;

// Scripted rolls; the bounds asked for are recorded.
std::deque<int> rolls;
std::vector<int> bounds;

int scripted(int n)
{
    bounds.push_back(n);
    // An exhausted script yields 0, so one roll too many does not stop the test; it shows up as an
    // extra entry where the bounds are compared.
    if (rolls.empty()) return 0;
    const int r = rolls.front();
    rolls.pop_front();
    return r;
}

int betWith(const BetSituation& s, std::initializer_list<int> script)
{
    // Rolls that an earlier call left unused are dropped here, so no case depends on the one
    // before it.
    rolls.assign(script);
    bounds.clear();
    return tournament::enteringBet(s, scripted);
}

// Big blind 40; a comfortable stack against a rich winner at a table of 8.
constexpr BetSituation kDeep{4000, 9000, 0, 40, 8, 0, 3, 803};

BetSituation with(BetSituation s, int chips, int winner, int largest)
{
    s.chips = chips;
    s.winnerChips = winner;
    s.largestBet = largest;
    return s;
}

TEST(SimulatedBets, EntryRollDependsOnTableSizeAndTactic)
{
    struct Case {
        int players, tactic, bound;
    };
    // The bound shrinks with a smaller table and a higher tactic: at tactic 0, 8 players roll from
    // 7 and 6 players from 6, while 10 players at tactic 10 roll from 4.
    constexpr Case cases[] = {{8, 0, 7}, {6, 0, 6}, {5, 3, 5}, {4, 0, 5}, {3, 9, 2}, {10, 10, 4}};
    for (const Case& c : cases) {
        BetSituation s = kDeep;
        s.players = c.players;
        s.tactic = c.tactic;
        for (int roll : {0, 1, 2}) {
            rolls.assign({roll});
            bounds.clear();
            EXPECT_EQ(tournament::entersPot(s, scripted), roll == 1);
            EXPECT_EQ(bounds, std::vector<int>{c.bound}) << c.players << " players, tactic " << c.tactic;
        }
    }
}

TEST(SimulatedBets, SizeFromTheRolls)
{
    struct Case {
        const char* what;
        BetSituation situation;
        // Copying an initializer_list does not copy its numbers; these stay alive because the
        // array below is initialized in place.
        std::initializer_list<int> rolls;
        int bet;
        std::vector<int> bounds;
    };
    // The first bound is the size roll's. The second is e's, four fifths of the player's own
    // chips: 4000 gives 3200 and 30 gives 24, even when the winner holds only 1000. The order of
    // the tests on e matters: 700 and 600 are divisible by 5 too, yet must give 50 and 100, not
    // 150, so 7 and 6 win over 5.
    const Case cases[] = {
        {"size roll 1: all in", kDeep, {1}, 4000, {12}},
        {"all in, but no more than the winner has", with(kDeep, 4000, 2500, 0), {1}, 2500, {12}},
        {"below the largest bet: all in", with(kDeep, 4000, 9000, 6000), {0}, 4000, {12}},
        {"small e: five quarters of the big blind", kDeep, {0, 50}, 50, {12, 3200}},
        {"e divisible by 7", kDeep, {0, 700}, 50, {12, 3200}},
        {"e below 130: two and a half big blinds", kDeep, {0, 100}, 100, {12, 3200}},
        {"e divisible by 6", kDeep, {0, 600}, 100, {12, 3200}},
        {"e below 180", kDeep, {0, 151}, 150, {12, 3200}},
        {"e divisible by 5", kDeep, {0, 995}, 150, {12, 3200}},
        {"otherwise e in whole hundreds", kDeep, {0, 2999}, 2900, {12, 3200}},
        {"the winner holds less than e: his chips", with(kDeep, 4000, 1000, 0), {0, 2999}, 1000, {12, 3200}},
        {"the winner holds less than five quarters", with(kDeep, 4000, 45, 0), {0, 10}, 45, {12, 3200}},
        {"short stack rolls from six", with(kDeep, 400, 9000, 0), {1}, 400, {6}},
        {"facing a bet within eight blinds of his chips", with(kDeep, 1000, 9000, 1200), {0}, 1000, {6}},
        // He cannot pay more than he has, whatever the sizing says.
        {"sizing above a short player's chips", with(kDeep, 30, 9000, 0), {0, 5}, 30, {6, 24}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(betWith(c.situation, c.rolls), c.bet) << c.what;
        EXPECT_EQ(bounds, c.bounds) << c.what;
    }
}

TEST(SimulatedBets, StructureShapesTheBet)
{
    BetSituation potLimit = kDeep;
    potLimit.structure = kPotLimit;
    // A size roll of 1 is not yet all in here; it leads to a second roll that decides.
    EXPECT_EQ(betWith(potLimit, {1, 0}), 4000) << "1 + random(2) = 1: all in";
    EXPECT_EQ(betWith(potLimit, {1, 1, 2999}), 2900) << "1 + random(2) = 2: sized";
    EXPECT_EQ(bounds, (std::vector<int>{12, 2, 3200}));

    BetSituation limit = kDeep;
    limit.structure = kLimit;
    // The cap is kDeep's last value, 803: it cuts both 4000 and 2900, while a sized bet of 100
    // stays below it.
    EXPECT_EQ(betWith(limit, {1}), 803) << "all in, capped";
    EXPECT_EQ(betWith(limit, {0, 2999}), 803);
    EXPECT_EQ(betWith(limit, {0, 100}), 100);
}

TEST(SimulatedBets, MostAggressiveSliderAtASmallTableSizesEveryDeepBet)
{
    // At most three players and the slider at 10 the size roll is random(1):
    // only a player below the largest bet goes all in.
    BetSituation s = kDeep;
    s.players = 3;
    s.tactic = 10;
    EXPECT_EQ(betWith(s, {0, 2999}), 2900);
    EXPECT_EQ(bounds, (std::vector<int>{1, 3200}));
    // The copy keeps the three players and the slider, so only the largest bet of 6000 against
    // 4000 chips changes the outcome.
    EXPECT_EQ(betWith(with(s, 4000, 9000, 6000), {0}), 4000);
}

}  // namespace
