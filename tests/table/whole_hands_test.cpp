#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/raise_panel.h"
#include "presentation/window_state.h"
#include "support/betting_rules.h"
#include "support/headless_table.h"

namespace {

using headless::ActionRecord;
using headless::brokenRule;
using headless::handLog;
using headless::HandResult;
using headless::HumanScript;
using headless::TableConfig;

struct Sweep {
    HumanScript human;
    int structure;
    int handsPerTable;
};

std::string sweepName(const ::testing::TestParamInfo<Sweep>& info)
{
    constexpr const char* kNames[] = {"FoldAtOnce", "AlwaysCall", "RandomLegal"};
    constexpr const char* kStructures[] = {"", "Limit", "PotLimit", "NoLimit"};
    return std::string(kNames[static_cast<int>(info.param.human)]) + kStructures[info.param.structure];
}

class WholeHands : public ::testing::TestWithParam<Sweep> {};

// Every configuration, a few hands each from its own seed: every hand ends,
// every action keeps the rules of betting, and no chip is made or lost.
// Split by script and structure so that the sweeps run side by side. The
// faults wider runs of the same sweep met are kept, cut down, beside the
// rules they broke: bet_sizing_test.cpp, human_actions_test.cpp and
// settlement_test.cpp.
TEST_P(WholeHands, EveryConfigurationKeepsTheRules)
{
    const Sweep& sweep = GetParam();
    int hands = 0;
    std::uint32_t seed = 1000u * static_cast<unsigned>(sweep.human) + 300u * static_cast<unsigned>(sweep.structure);
    for (const TableConfig& config : headless::allConfigurations(sweep.human)) {
        if (config.structure != sweep.structure) continue;
        ++seed;
        headless::Table table(config, seed);
        for (int i = 0; i < sweep.handsPerTable; ++i) {
            const HandResult hand = table.playHand();
            ++hands;
            const std::string rule = brokenRule(hand, config);
            ASSERT_TRUE(rule.empty()) << rule << "\n  " << config.describe() << ", seed " << seed << ", hand " << i
                                      << handLog(hand);
        }
    }
    EXPECT_GE(hands, 360);
}

INSTANTIATE_TEST_SUITE_P(Scripts, WholeHands,
                         ::testing::Values(Sweep{HumanScript::FoldAtOnce, kLimit, 2}, Sweep{HumanScript::FoldAtOnce, kPotLimit, 2},
                                           Sweep{HumanScript::FoldAtOnce, kNoLimit, 2}, Sweep{HumanScript::AlwaysCall, kLimit, 3},
                                           Sweep{HumanScript::AlwaysCall, kPotLimit, 3}, Sweep{HumanScript::AlwaysCall, kNoLimit, 3},
                                           Sweep{HumanScript::RandomLegal, kLimit, 3}, Sweep{HumanScript::RandomLegal, kPotLimit, 3},
                                           Sweep{HumanScript::RandomLegal, kNoLimit, 3}),
                         sweepName);

// Long sessions at one table: stacks move from hand to hand, busted seats
// leave, and the rules still hold.
TEST(WholeHandsSession, LongSessionsAtTenSeats)
{
    for (int structure : {kLimit, kPotLimit, kNoLimit}) {
        TableConfig config;
        config.structure = structure;
        config.raiseCap = structure == kLimit ? 4 : 999;
        config.human = HumanScript::RandomLegal;
        const std::uint32_t seed = 77u + static_cast<unsigned>(structure);
        headless::Table table(config, seed);
        for (int i = 0; i < 80; ++i) {
            const HandResult hand = table.playHand();
            const std::string rule = brokenRule(hand, config);
            ASSERT_TRUE(rule.empty()) << rule << "\n  " << config.describe() << ", seed " << seed << ", hand " << i;
        }
    }
}

TEST(WholeHandsSession, SameSeedSameActions)
{
    for (int structure : {kLimit, kPotLimit, kNoLimit}) {
        TableConfig config;
        config.structure = structure;
        config.human = HumanScript::RandomLegal;
        std::vector<ActionRecord> first, second;
        {
            headless::Table table(config, 4242);
            for (int i = 0; i < 20; ++i) {
                const HandResult h = table.playHand();
                first.insert(first.end(), h.log.begin(), h.log.end());
            }
        }
        {
            headless::Table table(config, 4242);
            for (int i = 0; i < 20; ++i) {
                const HandResult h = table.playHand();
                second.insert(second.end(), h.log.begin(), h.log.end());
            }
        }
        EXPECT_FALSE(first.empty()) << "structure " << structure;
        EXPECT_TRUE(first == second) << "structure " << structure;
    }
}

}  // namespace

namespace {

// The actions of a few hands at a table whose computer seats all carry the
// same value for every trait.
std::vector<ActionRecord> handsWithTraits(const TableConfig& config, std::uint32_t seed, int trait)
{
    headless::Table table(config, seed);
    for (SeatProfile& p : game.seatProfiles) {
        p.bluff = trait;
        p.aggression = trait;
        p.looseness = trait;
    }
    std::vector<ActionRecord> log;
    for (int i = 0; i < 6; ++i) {
        const HandResult h = table.playHand();
        log.insert(log.end(), h.log.begin(), h.log.end());
    }
    return log;
}

// Fault: aggression and bluff were read unbounded by the strength, plan and
// choice steps (aggression 29 or more divided by zero on the open path).
// Every trait is held to 0..10 where it is read: a profile out of range, as a
// damaged game file can bring, plays exactly as its bound.
TEST(WholeHandsSession, TraitsOutsideTheirRangePlayAsTheirBounds)
{
    struct Bounds {
        int bound, outside;
    };
    for (const Bounds b : {Bounds{10, 40}, Bounds{0, -25}})
        for (int structure : {kLimit, kPotLimit, kNoLimit})
            for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                TableConfig config;
                config.structure = structure;
                config.seats = 6;
                config.human = HumanScript::AlwaysCall;
                const std::vector<ActionRecord> bounded = handsWithTraits(config, seed, b.bound);
                const std::vector<ActionRecord> outside = handsWithTraits(config, seed, b.outside);
                EXPECT_TRUE(bounded == outside)
                    << "traits " << b.outside << " against " << b.bound << ", " << config.describe() << ", seed " << seed;
            }
}

}  // namespace

namespace {

// The same sweep over many more seeds, run by hand: WHOLE_HANDS_TABLES=n
// plays n tables of ten hands for every configuration of every table size
// (nothing runs without it). Every broken rule is counted, not only the
// first, and the counts are printed. From the build folder, n = 10 plays
// 378,000 hands:
//   cd run && WHOLE_HANDS_TABLES=10 QT_QPA_PLATFORM=offscreen
//   SDL_AUDIODRIVER=dummy ../tests/test_table --gtest_filter='*WholeHandsLong*'
class WholeHandsLong : public ::testing::TestWithParam<Sweep> {};

TEST_P(WholeHandsLong, ManySeedsKeepTheRules)
{
    const char* tablesText = std::getenv("WHOLE_HANDS_TABLES");
    const int tables = tablesText ? std::atoi(tablesText) : 0;
    if (tables <= 0) GTEST_SKIP() << "set WHOLE_HANDS_TABLES to run";
    const Sweep& sweep = GetParam();
    long hands = 0, allInActions = 0, liftingAllIns = 0;
    std::map<std::string, int> broken;
    std::string firstFailure;
    std::uint32_t seed = 7000000u * static_cast<unsigned>(sweep.human) + 1000000u * static_cast<unsigned>(sweep.structure);
    for (const TableConfig& config : headless::allConfigurations(sweep.human, true)) {
        if (config.structure != sweep.structure) continue;
        for (int t = 0; t < tables; ++t) {
            ++seed;
            headless::Table table(config, seed);
            for (int i = 0; i < 10; ++i) {
                const HandResult hand = table.playHand();
                ++hands;
                for (const ActionRecord& a : hand.log) {
                    if (!a.allInAfter || a.betAfter == a.betBefore) continue;
                    ++allInActions;
                    if (a.betAfter > a.levelBefore) ++liftingAllIns;
                }
                const std::string rule = brokenRule(hand, config);
                if (rule.empty()) continue;
                // Count by the rule's words, without the amounts.
                std::string kind;
                for (char ch : rule) kind += std::isdigit(static_cast<unsigned char>(ch)) ? '#' : ch;
                ++broken[kind];
                if (firstFailure.empty())
                    firstFailure = rule + "\n  " + config.describe() + ", seed " + std::to_string(seed) + ", hand " +
                                   std::to_string(i) + handLog(hand);
            }
        }
    }
    std::printf("%s: %ld hands, %ld all-in actions, %ld lifting the level\n", sweepName({sweep, 0}).c_str(), hands,
                allInActions, liftingAllIns);
    for (const auto& [kind, count] : broken) std::printf("  %6d x %s\n", count, kind.c_str());
    EXPECT_TRUE(broken.empty()) << firstFailure;
}

INSTANTIATE_TEST_SUITE_P(Scripts, WholeHandsLong,
                         ::testing::Values(Sweep{HumanScript::FoldAtOnce, kLimit, 0}, Sweep{HumanScript::FoldAtOnce, kPotLimit, 0},
                                           Sweep{HumanScript::FoldAtOnce, kNoLimit, 0}, Sweep{HumanScript::AlwaysCall, kLimit, 0},
                                           Sweep{HumanScript::AlwaysCall, kPotLimit, 0}, Sweep{HumanScript::AlwaysCall, kNoLimit, 0},
                                           Sweep{HumanScript::RandomLegal, kLimit, 0}, Sweep{HumanScript::RandomLegal, kPotLimit, 0},
                                           Sweep{HumanScript::RandomLegal, kNoLimit, 0}),
                         sweepName);

}  // namespace

namespace {

std::vector<ActionRecord> playedHands(const TableConfig& config, std::uint32_t seed, int hands)
{
    headless::Table table(config, seed);
    std::vector<ActionRecord> log;
    for (int i = 0; i < hands; ++i) {
        const HandResult h = table.playHand();
        log.insert(log.end(), h.log.begin(), h.log.end());
    }
    return log;
}

// What a game in a window leaves in the globals that a table does not set
// up itself: a raise being prepared, the slider moved, reopening held back,
// the pot plate shown, the raise panel's state, a large layout.
void leaveWindowStateBehind()
{
    pendingRaise = 500;
    tableUpdateState = 1;
    suppressReopen = 1;
    knp15UpperShown = 1;
    savedHandState = 4;
    potChips = 900;
    betPanelRepaintState = 75;
    betControlsLocked = 117;
    lastChipPot = 300;
    screenMode = 5;
    startScreenShown = 1;
    tableScreenIdle = 1;
    gameStarted = 1;
    layoutOffsetX = 100;
    layoutOffsetY = 70;
    layoutOffsetLow = 145;
}

// Fault: state carried from one table to the next in the same process, so a
// seeded table played differently after another had run. Every table starts
// from the reset of every global: the same seed plays the same hands whatever
// ran before it.
TEST(WholeHandsSession, ATablePlaysTheSameWhateverRanBeforeIt)
{
    const std::vector<TableConfig> configs = headless::allConfigurations(HumanScript::RandomLegal);
    for (std::size_t i = 0; i + 1 < configs.size(); i += 97) {
        const TableConfig& table = configs[i];
        const std::uint32_t seed = 500u + static_cast<unsigned>(i);
        const std::vector<ActionRecord> first = playedHands(table, seed, 4);
        playedHands(configs[i + 1], seed + 1, 6);  // another table in between
        leaveWindowStateBehind();
        const std::vector<ActionRecord> again = playedHands(table, seed, 4);
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == again) << table.describe() << ", seed " << seed;
    }
}

}  // namespace
