// Whole hands through the real window: every decision of the human is a click
// on the table as the player makes it (fold, call or check, raise, the raise
// panel's chip, multiple, pot, quick-size and all-in buttons, the bet slider,
// reset, OK, a call or fold out of the panel), chosen at random from a seed,
// in every structure and raise cap, two to nine seats, short and deep stacks.
// After every click the chips are where they were; after every hand the same
// rules of betting hold as for the headless sweep, and the hand was settled.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "hand_clicks.h"
#include "support/betting_rules.h"
#include "support/headless_table.h"
#include "window_session.h"

using namespace buttons;
using namespace hand_clicks;

namespace {

struct SweepTable {
    int structure;
    int raiseCap;
    int seats;        // 2 to 9, the human included
    bool shortStacks; // a few big blinds each, else deep stacks
};

std::string describe(const SweepTable& t)
{
    return "structure " + std::to_string(t.structure) + " cap " + std::to_string(t.raiseCap) + " seats " +
           std::to_string(t.seats) + (t.shortStacks ? " short stacks" : " deep stacks");
}

class Picker {
public:
    explicit Picker(std::uint32_t seed) : state_(seed * 2654435761u + 17u) {}
    int next(int n)
    {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
    }

private:
    std::uint32_t state_;
};

bool raiseMode() { return game.handState == 10 || game.handState == 11; }

int chipsAtTable()
{
    int total = 0;
    for (int s = 0; s < 10; ++s)
        if (!game.seatEmpty[s]) total += game.stack[s];
    return total;
}

// Base-layout positions (x, row) of the raise panel's sizing controls.
struct At {
    int x, row;
};
constexpr At kChips[] = {{200, 250}, {250, 250}, {320, 250}, {380, 250},
                         {200, 300}, {250, 300}, {320, 300}, {380, 300}};
constexpr At kMultiples[] = {{160, 205}, {175, 205}, {190, 205}};
constexpr At kQuickBar = {300, 186};
constexpr At kAllIn = {420, 205};

class WindowSweep {
public:
    WindowSweep(WindowSession& s, std::uint32_t seed) : s_(s), pick_(seed) {}

    // One hand from the end-of-hand button to its end; the first broken
    // rule, or an empty text.
    std::string playHand(const SweepTable& t)
    {
        setStacks(t);
        headless::HandResult result;
        recorder_.beginHand(result);
        s_.clickTable(kNextHandX, kNextHandRow);
        recorder_.dealt();
        std::string broken;
        for (int clicks = 0; clicks < 150 && game.handState != kHandOver && broken.empty(); ++clicks) {
            recorder_.clickBegins();
            if (humanMustAct()) decide();
            else callOrCheck(s_);  // the button stays; the street goes on after it
            recorder_.clickEnds();
            broken = chipsBroken(result.chipsBefore);
        }
        recorder_.endHand();
        result.ended = game.handState == kHandOver;
        if (!broken.empty()) return broken + headless::handLog(result);
        headless::TableConfig rules;
        rules.structure = t.structure;
        rules.raiseCap = t.raiseCap;
        rules.bigBlind = game.bigBlind;
        rules.seats = t.seats;
        const std::string rule = headless::brokenRule(result, rules);
        return rule.empty() ? rule : rule + headless::handLog(result);
    }

private:
    // Between hands every player gets the stack the table is for; the
    // next hand starts from it.
    void setStacks(const SweepTable& t)
    {
        const int bb = game.bigBlind;
        for (int s = 0; s < 10; ++s) {
            if (game.seatEmpty[s]) continue;
            game.stack[s] = t.shortStacks ? bb * (2 + pick_.next(3)) + 10 * pick_.next(4)
                                          : 2000 + 10 * pick_.next(1800);
        }
    }

    std::string chipsBroken(int chipsBefore)
    {
        if (chipsAtTable() != chipsBefore)
            return "chips " + std::to_string(chipsBefore) + " became " + std::to_string(chipsAtTable());
        for (int s = 0; s < 10; ++s) {
            if (game.seatEmpty[s]) continue;
            if (game.bet[s] > game.stack[s] || game.bet[s] < 0 || game.stack[s] < 0)
                return "seat " + std::to_string(s) + " bet " + std::to_string(game.bet[s]) + " of " +
                       std::to_string(game.stack[s]);
        }
        return {};
    }

    void decide()
    {
        const int r = pick_.next(100);
        if (r < 12) fold(s_);
        else if (r < 50) callOrCheck(s_);
        else if (!panelStructure()) s_.clickTable(kLimitRaiseX, kLimitRaiseRow);
        else raiseOnThePanel();
    }

    void raiseOnThePanel()
    {
        // The raise band opens the panel; the bet slider moved opens it too.
        if (pick_.next(4) == 0 && s_.form().TrackBar1.visible()) moveSlider();
        else s_.clickTable(kRaiseX, kRaiseRow);
        if (!raiseMode()) return;
        const int sizing = pick_.next(4);
        for (int i = 0; i < sizing && raiseMode(); ++i) {
            const int what = pick_.next(12);
            if (what < 8) clickAt(kChips[what]);
            else if (what == 8) clickAt(kMultiples[pick_.next(3)]);
            else if (what == 9) clickAt({kPotX, kPotRow});
            else if (what == 10) clickAt(kQuickBar);
            else if (s_.form().TrackBar1.visible()) moveSlider();
        }
        if (!raiseMode()) return;
        const int finish = pick_.next(20);
        if (finish < 2) clickAt({kResetX, kResetRow});
        if (finish < 12) clickAt({kOkX, kOkRow});
        else if (finish < 15) clickAt(kAllIn);
        else if (finish < 18) callOrCheck(s_);
        else fold(s_);
    }

    void clickAt(At at) { s_.clickTable(at.x, at.row); }

    // The human drags the slider: its change handler runs as for his move.
    void moveSlider()
    {
        platform::TrackBar& slider = s_.form().TrackBar1;
        const int low = slider.minimum(), high = slider.maximum();
        slider.setPosition(high > low ? low + pick_.next(high - low + 1) : low);
        s_.idle();
    }

    WindowSession& s_;
    Picker pick_;
    headless::HandRecorder recorder_;
};

// The tables a sweep runs: every structure and cap, two to nine seats,
// short and deep stacks, in turn.
SweepTable tableOf(int i)
{
    constexpr int kCaps[] = {2, 3, 4, 999};
    SweepTable t;
    t.structure = kLimit + i % 3;
    t.raiseCap = kCaps[(i / 3) % 4];
    t.seats = 2 + (i / 12) % 8;
    t.shortStacks = (i / 7) % 2 == 0;
    return t;
}

// Sets the table up through its controls: the structure box, the player
// count column, then the raise cap.
void seatTable(WindowSession& s, const SweepTable& t)
{
    s.play();
    chooseStructure(s, t.structure);
    // The column's rows on a wide screen: n players from 394 - 35 x (n - 2).
    s.clickTable(760, 394 - 35 * (t.seats - 2));
    game.raiseCap = t.raiseCap;
    finishHand(s);
    int seated = 0;
    for (int seat = 0; seat < 10; ++seat) seated += game.seatEmpty[seat] ? 0 : 1;
    EXPECT_EQ(seated, t.seats) << describe(t);
}

// Plays `hands` hands at each of `tables` tables from `firstSeed` on;
// counts the hands and every broken rule by its words.
struct SweepCount {
    long hands = 0;
    std::map<std::string, int> broken;
    std::string firstFailure;
};

void sweep(int tables, int hands, std::uint32_t firstSeed, SweepCount& count)
{
    for (int i = 0; i < tables; ++i) {
        const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(i);
        const SweepTable t = tableOf(static_cast<int>(seed));
        WindowSession s(seed);
        seatTable(s, t);
        WindowSweep play(s, seed);
        for (int h = 0; h < hands; ++h) {
            if (game.stack[9] < 1) break;
            const std::string rule = play.playHand(t);
            ++count.hands;
            if (rule.empty()) continue;
            std::string kind;
            for (char ch : rule.substr(0, rule.find('\n')))
                kind += std::isdigit(static_cast<unsigned char>(ch)) ? '#' : ch;
            ++count.broken[kind];
            if (count.firstFailure.empty())
                count.firstFailure = rule + "\n  " + describe(t) + ", seed " + std::to_string(seed) + ", hand " +
                                     std::to_string(h);
        }
    }
}

}  // namespace

// A sample of the sweep: 48 tables of four hands, and a table of the long
// sweep that met a raise cut below a big blind and a hand marked over
// without a settlement (Pot Limit, eight short stacks).
TEST(WindowSweep, ClickedHandsKeepTheRulesAndAreSettled)
{
    SweepCount count;
    sweep(48, 4, 1, count);
    sweep(1, 10, 100114, count);
    EXPECT_GE(count.hands, 150);
    EXPECT_TRUE(count.broken.empty()) << count.firstFailure;
}

// The same sweep over many more seeds, run by hand: WINDOW_SWEEP_TABLES=n
// plays n tables of ten hands each and prints the counts (nothing runs
// without it). From the build folder:
//   cd run && WINDOW_SWEEP_TABLES=2000 QT_QPA_PLATFORM=offscreen
//   SDL_AUDIODRIVER=dummy ../tests/test_window --gtest_filter='*WindowSweepLong*'
TEST(WindowSweepLong, ManySeedsKeepTheRules)
{
    const char* tablesText = std::getenv("WINDOW_SWEEP_TABLES");
    const int tables = tablesText ? std::atoi(tablesText) : 0;
    if (tables <= 0) GTEST_SKIP() << "set WINDOW_SWEEP_TABLES to run";
    const char* firstText = std::getenv("WINDOW_SWEEP_FIRST_SEED");
    const std::uint32_t first = firstText ? static_cast<std::uint32_t>(std::atol(firstText)) : 100000u;
    SweepCount count;
    sweep(tables, 10, first, count);
    std::printf("window sweep: %ld hands\n", count.hands);
    for (const auto& [kind, n] : count.broken) std::printf("  %6d x %s\n", n, kind.c_str());
    EXPECT_TRUE(count.broken.empty()) << count.firstFailure;
}
