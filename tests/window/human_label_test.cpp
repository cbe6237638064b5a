// The human's action label keeps the amount he really bet after the bet panel
// is drawn again (the panel presets its working amount to the big blind), and
// after the settlement returned the unmatched part of his all-in shows what
// stands of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/human_bet_label.h"
#include "presentation/raise_panel.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "support/fresh_game.h"
#include "support/screen_log.h"
#include "support/table_builder.h"
#include "window_session.h"

namespace {

constexpr int kLowerChipRow = 300;  // 200, 500, 1000, 2000

// The digits drawn on the human's plate row, read back from the strip cells.
std::string humanLabelDigits()
{
    const int plateX = 2 * seatSpacing;
    std::string digits;
    for (const platform::LogEntry& e : platform::hooks().log()) {
        if (e.y != 394 + layoutOffsetLow || e.x < plateX + 40 || e.x > plateX + 90) continue;
        if (e.kind != platform::LogKind::Copy && e.kind != platform::LogKind::Draw) continue;
        if (e.name == "newdig1.bmp" || e.name == "newdig3.bmp") digits += char('0' + e.source.left / 6);
    }
    return digits;
}

screen_log::Plate humanPlate() { return screen_log::humanPlate(2 * seatSpacing, 394 + layoutOffsetLow); }

struct RaiseCase {
    int structure;
    int chipX;  // lower chip row: 200 at 210, 500 at 280, 1000 at 330
    int clicks;
    const char* shown;
};

}  // namespace

TEST(HumanLabel, ShowsHisRaiseAfterTheBetPanelIsDrawnAgain)
{
    const RaiseCase cases[] = {{kNoLimit, 330, 1, "1000"}, {kPotLimit, 210, 2, "400"}, {kNoLimit, 210, 3, "600"}};
    for (const RaiseCase& c : cases) {
        table::reset();
        layoutOffsetX = layoutOffsetY = layoutOffsetLow = 0;
        setHeadlessWindowSize(800, 592);
        seedRandomWith(23);
        table::holds(3, "As Ah");
        table::holds(6, "Ks Kh");
        table::holds(9, "9s 8s");
        table::board("Ad Kc 4h Js 3d");
        table::combine();
        table::flopRaisePanel(c.structure, 8000, 8000, 8000);

        for (int k = 0; k < c.clicks; ++k) game.raisePanelClick(11, c.chipX, kLowerChipRow);
        game.raisePanelClick(11, 280, 350);  // OK
        ASSERT_EQ(game.bet[9], 140 + std::atoi(c.shown)) << c.shown;
        ASSERT_EQ(street, 1) << c.shown;
        const int action = game.action[9];
        ASSERT_TRUE(action == kActionBet || action == kActionRaise) << c.shown;

        // The panel comes back for his answer and presets the big blind.
        betControlsLocked = 0;
        game.drawImage(770, 151, 176, 0);
        EXPECT_STREQ(game.seatAmountText[9], "40");

        // The large layout labels him beside his chips on every table drawing.
        layoutOffsetX = 100;
        layoutOffsetY = 70;
        layoutOffsetLow = 145;
        seatSpacing = 185;
        setHeadlessWindowSize(1000, 750);
        platform::hooks().clearLog();
        game.drawTable();
        EXPECT_EQ(humanLabelDigits(), c.shown) << "structure " << c.structure;
    }
}

// He raises all-in for more than anyone can match: his stack is the level
// plus the richest opponent's chips behind, and that opponent has put in
// less than the level. The settlement gives back what nobody matched, so
// chips are behind him again: his plate reads the raise that stands, never
// ALL-IN, on the table as drawn at the end and after a repaint.
TEST(HumanLabel, AllInCutBackShowsTheRaiseThatStands)
{
    for (unsigned seed : {46u, 37u}) {
        WindowSession s(seed);
        s.play();
        ASSERT_TRUE(s.waitForHumansTurn()) << seed;
        const int level = game.betLevel(0);
        int richest = 0;
        for (int k = 0; k < 9; ++k)
            if (!game.outOfBetting[k]) richest = std::max(richest, game.stack[k] - game.bet[k]);
        const int allIn = level + richest;
        table::seat(9, allIn, game.bet[9], game.action[9]);
        s.clickTable(buttons::kRaiseX, buttons::kRaiseRow);
        ASSERT_TRUE(game.handState == 10 || game.handState == 11) << seed;
        s.clickTable(420, buttons::kPotRow);  // all-in

        ASSERT_EQ(game.handState, 5) << seed;
        const int stands = game.lastBet[9];
        ASSERT_LT(stands, allIn) << seed << ": nothing was returned";
        ASSERT_GT(stands, level) << seed;
        const screen_log::Plate atTheEnd = humanPlate();
        EXPECT_EQ(atTheEnd.cell, 1) << seed;
        EXPECT_EQ(atTheEnd.amount, stands - level) << seed;

        platform::hooks().clearLog();
        s.form().invalidate();
        s.idle();
        const screen_log::Plate repainted = humanPlate();
        EXPECT_EQ(repainted.cell, 1) << seed;
        EXPECT_EQ(repainted.amount, stands - level) << seed;
    }
}

// Fault: the human's remembered bet outlived the reset of a fresh game, so a
// new game whose human stood at the same street, action and chips showed the
// old game's amount on his plate instead of his own amount text.
TEST(HumanBetLabel, AFreshGameForgetsTheRememberedBet)
{
    freshGame();
    street = 1;
    game.stack[9] = 4000;
    game.bet[9] = 100;
    game.action[9] = kActionBet;
    std::snprintf(game.seatAmountText[9], sizeof game.seatAmountText[9], "%d", 60);
    rememberHumanBet(game, HumanBetBefore{40, 40, 4000, false}, 60);
    ASSERT_EQ(humanLabelAmount(game), 60);

    freshGame();
    street = 1;
    game.stack[9] = 4000;
    game.bet[9] = 100;
    game.action[9] = kActionBet;
    std::snprintf(game.seatAmountText[9], sizeof game.seatAmountText[9], "%d", 80);
    EXPECT_EQ(humanLabelAmount(game), 80) << "his own amount text, not the old game's bet";
}
