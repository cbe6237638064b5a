// The whole table redrawn from the game state: the pot column, the deal
// animation, settled hands, the bet slider's set-up and the layouts a resize
// gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/repaint.h"
#include "presentation/table_layout.h"
#include "presentation/window_state.h"
#include "sdimain.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

class Repaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
    }
};

std::vector<screen_log::Drawn> potColumn()
{
    std::vector<screen_log::Drawn> out;
    for (const screen_log::Drawn& d : screen_log::pictures())
        if (d.x == 150 && d.file.rfind("chips", 0) == 0) out.push_back(d);
    return out;
}

TEST_F(Repaint, PotColumnOf1230)
{
    potChips = 1230;
    paintWindow();
    const auto column = potColumn();
    const std::vector<std::string> files = {"chips4_.bmp", "chips4_.bmp", "chips6_.bmp", "chips5_.bmp",
                                            "chips7_.bmp"};
    const int ys[5] = {190, 193, 209, 256, 273};
    ASSERT_EQ(column.size(), files.size());
    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_EQ(column[i].file, files[i]);
        EXPECT_EQ(column[i].y, ys[i]);
    }
}

TEST_F(Repaint, PotColumnOf12000ShowsTwentyTwoChipsOfFiveHundred)
{
    potChips = 12000;
    paintWindow();
    const auto column = potColumn();
    ASSERT_EQ(column.size(), 22u);
    for (std::size_t i = 0; i < column.size(); ++i) {
        EXPECT_EQ(column[i].file, "chips4_.bmp");
        EXPECT_EQ(column[i].y, 190 + int(i));
    }
}

TEST_F(Repaint, NoPotColumnOnceTheHandIsOver)
{
    potChips = 1230;
    game.handState = 5;
    paintWindow();
    EXPECT_TRUE(potColumn().empty());
}

// One letter per event of the deal: S the deal sound, p a 5-tick pause,
// c a 2-tick pause, B a card back, F a face of the human.
std::string dealTrace()
{
    std::string trace;
    for (const platform::LogEntry& e : platform::hooks().log()) {
        if (e.kind == platform::LogKind::Sound) trace += 'S';
        else if (e.kind == platform::LogKind::Pause && e.value == 104) trace += 'p';
        else if (e.kind == platform::LogKind::Pause && e.value == 41) trace += 'c';
        else if (e.kind == platform::LogKind::Draw && e.name == "card_shr.bmp") trace += 'B';
        else if (e.kind == platform::LogKind::Draw && e.name.rfind("card", 0) == 0) trace += 'F';
    }
    return trace;
}

TEST_F(Repaint, DealAnimatesSeatBySeatWithSoundOn)
{
    soundOn = 1;
    game.lastComputerAction = kDealBeingDrawn;
    game.humanHoleCards[0] = cardFromCode(12);
    game.humanHoleCards[1] = cardFromCode(51);
    game.drawTable();
    // Seats 0, 1 sound; 2, 3 sound and cards; 4, 5, 6 cards; then the bottom
    // row right to left, 7, 8, 0, 1, each sounding; the human's cards last.
    const std::string topRow = "SpSp" "SpcBcB" "SpcBcB" "cBcB" "cBcB" "cBcB";
    const std::string bottomRow = "SpcBcB" "SpcBcB" "SpcBcB" "SpcBcB";
    EXPECT_EQ(dealTrace(), topRow + bottomRow + "FF");
    EXPECT_EQ(screen_log::sounds(), std::vector<std::string>(8, "zvcart1.wav"));
}

TEST_F(Repaint, DealDrawnWithSoundOffAddsNoPause)
{
    game.lastComputerAction = kDealBeingDrawn;
    game.drawTable();
    EXPECT_EQ(dealTrace(), std::string(18, 'B'));
    // Only the money display's own short pause for the call button remains.
    EXPECT_EQ(screen_log::pauses(), (std::vector<int>{20}));
}

TEST_F(Repaint, AllInAndFoldedSeatsShowNoCardBacks)
{
    game.outOfBetting[3] = 1;
    game.allInRecord[3].street = 1;
    game.outOfBetting[8] = 1;
    game.drawTable();
    EXPECT_EQ(screen_log::pictures("card_shr.bmp").size(), 14u);
}

TEST_F(Repaint, HandWonByFoldsIsRedrawnWithoutTheSettlement)
{
    for (int s = 1; s < 10; ++s) game.outOfBetting[s] = 1;
    game.handState = 5;
    game.handOver = 1;
    game.potParts[0][2] = 300;
    game.stack[0] = 1300;
    street = 0;

    game.repaint();
    game.repaint();

    EXPECT_EQ(street, 0) << "the settlement ran again";
    EXPECT_EQ(game.stack[0], 1300);
    EXPECT_EQ(game.potParts[0][2], 300);
    EXPECT_EQ(screen_log::texts().size() > 0, true);
    EXPECT_EQ(screen_log::pictures("kn11a.bmp").size(), 2u) << "the end-of-hand button once per repaint";
}

TEST_F(Repaint, PendingDefaultGameIsStartedInsteadOfDrawing)
{
    tableUpdateState = 2;
    game.repaint();
    EXPECT_EQ(tableUpdateState, 0);
}

TEST_F(Repaint, NothingIsDrawnWhileNoGameRuns)
{
    gameSpeed = 0;
    game.repaint();
    EXPECT_TRUE(platform::hooks().log().empty());
}

TEST_F(Repaint, OptionsScreenKeepsItsSection)
{
    screenMode = 5;
    game.optionsSection = 3;
    game.repaint();
    EXPECT_EQ(game.optionsSection, 3);
    EXPECT_TRUE(screen_log::pictures("fon.bmp").empty()) << "the table is not cleared";
}

TEST_F(Repaint, TableShowsTheTacticCaptions)
{
    game.repaint();
    const auto texts = screen_log::texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Tactic"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Tide        Agressive"), texts.end());
}

// With the main window: the bet slider and the layouts of a resize.
class WindowRepaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        form = std::make_unique<TForm1>();
        betPanelRepaintState = 77;
        betControlsLocked = 0;
    }
    void TearDown() override { form.reset(); }
    std::unique_ptr<TForm1> form;
};

TEST_F(WindowRepaint, BetPanelSetsTheSliderRangeAndItsCaptions)
{
    table::fullTable(4000);
    for (int s = 0; s < 10; ++s) game.bet[s] = 40;  // the big blind called round

    game.drawImage(770, 151, 176, 0);

    EXPECT_EQ(form->TrackBar1.minimum(), 40);
    EXPECT_EQ(form->TrackBar1.maximum(), 3960);
    EXPECT_TRUE(form->TrackBar1.visible());
    EXPECT_EQ(form->TrackBar1.left(), 193);
    EXPECT_EQ(form->TrackBar1.top(), 178);
    const auto texts = screen_log::texts();
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
              (std::vector<std::string>{"40", "3960", "1020", "2000", "2980"}));
    EXPECT_EQ(texts.back(), "40") << "the amount box shows the big blind";
    EXPECT_EQ(screen_log::pictures("bet3__.bmp").size(), 1u);
    EXPECT_EQ(screen_log::pictures("bet_2.bmp").size(), 1u) << "nothing to call: the variant bar";
}

TEST_F(WindowRepaint, ErasingThePanelParksTheSlider)
{
    table::fullTable(4000);
    game.drawImage(770, 151, 176, 0);
    ASSERT_TRUE(form->TrackBar1.visible());
    spriteFrame = 21;
    game.eraseRect(175, 372, 151, 442);
    spriteFrame = 1;
    EXPECT_FALSE(form->TrackBar1.visible());
    EXPECT_EQ(form->TrackBar1.top(), form->height() - 25);
    EXPECT_EQ(betPanelRepaintState, 75);
}

struct ResizeCase {
    const char* name;
    int screenWidth, screenHeight;
    int width, height;
    int offX, offY, offLow, spacing;
};

class Resize : public ::testing::TestWithParam<ResizeCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::fullTable(1000);
        form = std::make_unique<TForm1>();
        gameStarted = 1;
        // Play started in the large layout.
        table::largeLayout();
        layoutFormWidth = lastFormWidth = 1000;
        layoutFormHeight = lastFormHeight = 750;
        form->setBounds(0, 0, 1000, 750);
    }
    void TearDown() override { form.reset(); }
    std::unique_ptr<TForm1> form;
};

TEST_P(Resize, NextRepaintTakesTheLayoutOfTheNewSize)
{
    const ResizeCase& c = GetParam();
    platform::hooks().injectScreenSize(c.screenWidth, c.screenHeight);
    form->setBounds(0, 0, c.width, c.height);
    form->FormResize();
    game.repaint();
    EXPECT_EQ(layoutOffsetX, c.offX);
    EXPECT_EQ(layoutOffsetY, c.offY);
    EXPECT_EQ(layoutOffsetLow, c.offLow);
    EXPECT_EQ(seatSpacing, c.spacing);
}

INSTANTIATE_TEST_SUITE_P(Cases, Resize,
                         ::testing::Values(ResizeCase{"Large", 1280, 1024, 1280, 1024, 240, 212, 424, 236},
                                           ResizeCase{"Medium", 1280, 1024, 950, 700, 100, 70, 145, 185},
                                           ResizeCase{"SmallScreenChangesNothing", 1024, 768, 1000, 700, 100,
                                                      70, 145, 185}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Resize, TwoResizesGiveTheColumnWidthOfTheLastSize)
{
    platform::hooks().injectScreenSize(1600, 1200);
    form->setBounds(0, 0, 1280, 1024);
    form->FormResize();
    game.repaint();
    form->setBounds(0, 0, 1500, 1100);
    form->FormResize();
    game.repaint();
    EXPECT_EQ(seatSpacing, 1500 * 925 / 1000 / 5);
    EXPECT_EQ(layoutOffsetX, 350);
}

// The layout follows the window's size whichever way the player reached
// it: a drag of the height alone moves the bands as a drag of both edges to
// the same size does; in the centred layouts the lower band keeps its
// distance from the window's foot and the middle band stays halfway.
TEST_F(Resize, AChangeOfHeightAloneMovesTheBands)
{
    struct Case {
        int width, fromHeight, toHeight;
    } const cases[] = {{1280, 1024, 800}, {1280, 800, 1200}, {1600, 1000, 1100}, {1000, 750, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.fromHeight) + " to height " +
                     std::to_string(c.toHeight));
        platform::hooks().injectScreenSize(1920, 1200);
        const auto dragTo = [this](int w, int h) {
            form->setBounds(0, 0, w, h);
            form->FormResize();
            game.repaint();
            return TableLayout{layoutOffsetX, layoutOffsetY, layoutOffsetLow, seatSpacing};
        };
        const TableLayout before = dragTo(c.width, c.fromHeight);
        const TableLayout taller = dragTo(c.width, c.toHeight);
        // The same size reached by a drag of both edges.
        dragTo(c.width + 200, c.fromHeight);
        const TableLayout reference = dragTo(c.width, c.toHeight);
        EXPECT_EQ(taller.offX, reference.offX);
        EXPECT_EQ(taller.offY, reference.offY);
        EXPECT_EQ(taller.offLow, reference.offLow);
        EXPECT_EQ(taller.spacing, reference.spacing);
        // From 1010 pixels wide the bands follow the height; the large
        // layout below that keeps its bands wherever the foot is.
        const int moved = c.width >= 1010 ? c.toHeight - c.fromHeight : 0;
        EXPECT_EQ(taller.offLow - before.offLow, moved);
        EXPECT_EQ(taller.offY - before.offY, moved / 2);
        EXPECT_EQ(taller.offX, before.offX);
        EXPECT_EQ(taller.spacing, before.spacing);
    }
}

}  // namespace

// The raise panel at (151, 176) reaches under the pot column in the base
// layout only; the column stays off its buttons while it is up.
TEST_F(WindowRepaint, PotColumnStaysOffTheRaisePanelWhileItIsUp)
{
    const struct {
        bool large;
        bool panelUp;
        bool column;
    } cases[] = {{false, false, true}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        table::drawingTable();
        table::fullTable(4000);
        if (c.large) table::largeLayout();
        betPanelRepaintState = 77;
        betControlsLocked = 0;
        street = 1;
        game.handState = 11;
        potChips = 1230;
        form->TrackBar1.hide();
        if (!c.panelUp) game.structure = kLimit;  // Limit: no panel
        else game.drawImage(770, 151, 176, 0);
        screen_log::clearLog();
        paintWindow();
        ASSERT_EQ(form->TrackBar1.visible(), c.panelUp);
        EXPECT_EQ(potColumn().size(), c.column ? 5u : 0u) << "large " << c.large << " panel " << c.panelUp;
    }
}
