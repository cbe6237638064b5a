/*
 * Opens the tournament lobby on a headless window and measures what the player would see: where
 * labels, frames and panels stand, what they say and how well they read. Each test takes a
 * WindowSession, has setUpLobby size the window, fill a field of one shape and place the lobby,
 * then opens it through the menu item's handler. The results are read from the form's controls and
 * from the shared label and frame arrays, which are indexed by entrant and by table. The tests of
 * reopening close the lobby with its button first and change the window only while it is closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/lobby_panel.h"
#include "support/tournament_field.h"
#include "tournament/tournament_window.h"
#include "window_session.h"

namespace {

// A tournament shape with a name to print, so that a failure inside the loops tells which shape
// broke.
struct Kind {
    const char* name;
    TournamentShape shape;
};
// The layout loops cover only the shapes listed here, so a new shape goes unchecked until it is
// added.
constexpr Kind kKinds[] = {{"T30_3", kT30_3},   {"S36_6", kS36_6},     {"N81_9", kN81_9},   {"P72_6", kP72_6},
                           {"L108_12", kL108_12}, {"S64_2", kS64_2},   {"D96_8", kD96_8},   {"P100_10", kP100_10},
                           {"T45_9", kT45_9},   {"S108_6", kS108_6}};

// With the right and bottom edges exclusive, left plus width is the right edge, and two boxes that
// merely touch share no pixel.
struct Box {
    int left, top, right, bottom;  // window client pixels, right and bottom exclusive
};

// The control must be a direct child of the panel, since just one level of offset is added to its
// own position.
Box boxOf(const platform::Control& c, const platform::Control& panel)
{
    const int l = panel.left() + c.left(), t = panel.top() + c.top();
    return {l, t, l + c.width(), t + c.height()};
}

// Boxes that share more than `slack` pixels across. In the base window five
// columns stand 90 pixels apart, two less than a name and its chips take.
bool overlap(const Box& a, const Box& b, int slack = 0)
{
    // The slack applies across only, never down. Boxes from 0 to 92 and from 90 to 182 overlap
    // with no slack, as 90 < 92, but not with a slack of 2, as 92 < 92 fails.
    return a.left + slack < b.right && b.left + slack < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A tournament of this shape on the window, placed as the set-up places it,
// and the window at the given size.
void setUpLobby(WindowSession& s, const TournamentShape& shape, int width, int height)
{
    // The window gets its size before the lobby is placed, and the field is filled before it too,
    // so the placing works on the final size and shape.
    s.form().setWidth(width);
    s.form().setHeight(height);
    fillTournamentField(shape);
    std::strcpy(playerName, "Guest");
    placeLobbyForSetUp();
}

}  // namespace

// Every entrant label in use is shown inside the window, clear of the side
// panels, the button and every other entrant; the rest are hidden.
TEST(Lobby, EveryEntrantStandsInsideTheWindowClearOfEverythingElse)
{
    // The session's screen is as large as the largest of these windows, so one screen size serves
    // all three.
    for (const auto& [width, height] : {std::pair{800, 592}, std::pair{1000, 750}, std::pair{1600, 1200}}) {
        WindowSession s(1, 1600, 1200);
        for (const Kind& kind : kKinds) {
            setUpLobby(s, kind.shape, width, height);
            TForm1& f = s.form();
            f.ShowTournamentLobby1Click();
            ASSERT_TRUE(f.TournamentsPanel.visible());
            const platform::Panel& panel = f.TournamentsPanel;
            const int used = kind.shape.tables * kind.shape.seats;
            const std::string where = std::string(kind.name) + " at " + std::to_string(width);
            // The five fixed boxes come first and the title last among them; the checks below rely
            // on both, by taking.back() and by the index 5.
            std::vector<Box> taken = {boxOf(f.Panel8, panel), boxOf(f.Panel9, panel), boxOf(f.Panel10, panel),
                                      boxOf(f.Button4, panel), boxOf(f.Label41, panel)};
            for (const Box& b : taken) {
                EXPECT_GE(b.left, 0) << where;
                // The title's box starts a few pixels above the window, the
                // blank line over its letters.
                EXPECT_GE(b.top, &b == &taken.back() ? -7 : 0) << where;
                EXPECT_LE(b.right, f.clientWidth()) << where;
                EXPECT_LE(b.bottom, f.clientHeight()) << where;
            }
            // All 108 label pairs are visited, not just those in use, because labels left visible
            // by a larger shape earlier in the loop would show here.
            for (int k = 0; k < 108; ++k) {
                const bool inUse = k < used;
                EXPECT_EQ(lobbyNameLabels[k]->visible(), inUse) << where << " entrant " << k;
                EXPECT_EQ(lobbyChipLabels[k]->visible(), inUse) << where << " entrant " << k;
                if (!inUse) continue;
                for (const platform::Label* l : {lobbyNameLabels[k], lobbyChipLabels[k]}) {
                    const Box b = boxOf(*l, panel);
                    EXPECT_GE(b.left, 0) << where << " entrant " << k;
                    EXPECT_LE(b.right, f.clientWidth()) << where << " entrant " << k;
                    EXPECT_GE(b.top, 0) << where << " entrant " << k;
                    EXPECT_LE(b.bottom, f.clientHeight()) << where << " entrant " << k;
                    // Indexes 0 to 4 are the fixed boxes, which allow no overlap; later ones are
                    // entrant labels, which may share 2 pixels across.
                    for (std::size_t i = 0; i < taken.size(); ++i)
                        EXPECT_FALSE(overlap(b, taken[i], i < 5 ? 0 : 2)) << where << " entrant " << k;
                    // A label is added only after its own check, so it is never compared with
                    // itself and each pair of labels is compared once.
                    taken.push_back(b);
                }
            }
            for (int k = 0; k < 18; ++k) {
                // Tables of two get no frame, so with such a shape every frame must be hidden.
                const bool block = k < kind.shape.tables && kind.shape.seats > 2;
                EXPECT_EQ(lobbyTableFrames[k]->visible(), block) << where << " table " << k;
                if (!block) continue;
                const Box b = boxOf(*lobbyTableFrames[k], panel);
                EXPECT_LE(b.right, f.clientWidth()) << where << " table " << k;
                EXPECT_LE(b.bottom, f.clientHeight()) << where << " table " << k;
                // Only the fixed boxes are compared, since a frame is meant to lie beneath the
                // labels of its own entrants.
                for (int i = 0; i < 5; ++i) EXPECT_FALSE(overlap(b, taken[i])) << where << " table " << k;
            }
        }
    }
}

// A shift applied anew at each opening would move the grid the second time; one pixel of
// difference is allowed.
TEST(Lobby, SecondOpeningOnALargeWindowLeavesTheGridInPlace)
{
    for (const Kind& kind : kKinds) {
        WindowSession s(2, 1600, 1200);
        setUpLobby(s, kind.shape, 1280, 1000);
        s.form().ShowTournamentLobby1Click();
        const LobbyGridExtent first = lobbyGridExtent();
        const int nameTop = lobbyNameLabels[0]->top();
        s.form().Button4.click();
        EXPECT_FALSE(s.form().TournamentsPanel.visible());
        s.form().ShowTournamentLobby1Click();
        const LobbyGridExtent second = lobbyGridExtent();
        EXPECT_NEAR(second.top, first.top, 1) << kind.name;
        EXPECT_NEAR(second.bottom, first.bottom, 1) << kind.name;
        EXPECT_NEAR(lobbyNameLabels[0]->top(), nameTop, 1) << kind.name;
        // The bottom margin is 80 pixels larger than the top one.
        const int panelHeight = s.form().TournamentsPanel.height();
        // In a panel 990 high, a grid from 200 to 710 leaves 280 below and 200 above, a difference
        // of 80.
        EXPECT_NEAR((panelHeight - second.bottom) - second.top, 80, 2) << kind.name;
    }
}

TEST(Lobby, OpeningShowsTheTournamentAsItStands)
{
    WindowSession s(3, 1600, 1200);
    setUpLobby(s, kS36_6, 1000, 750);
    TForm1& f = s.form();
    f.Label41.setCaption("Tournament Shootout no Limit");
    // Table 2 has been won by its second seat; the others are out.
    for (int seat = 0; seat < 6; ++seat) {
        // Entrants are numbered table by table, so with six seats the second table starts at 6 and
        // its winner is entrant 7. His 24000 is the six stakes of 4000 together.
        game.tournamentChips[6 + seat] = seat == 1 ? 24000 : 0;
        if (seat != 1) game.tournamentNames[6 + seat] = "  ";
    }
    // Five of the 36 entrants are out, which leaves 31.
    game.playersRemaining = 31;
    game.blindLevel = 3;
    game.maxChips = 24000;
    game.minChips = 4000;
    game.initialStake = 4000;
    f.ShowTournamentLobby1Click();

    EXPECT_EQ(f.TournamentsPanel.width(), 996);
    EXPECT_EQ(f.TournamentsPanel.height(), 740);
    EXPECT_EQ(f.TournamentsPanel.left(), 2);
    EXPECT_EQ(f.TournamentsPanel.top(), -5);
    // The human is the last seat of the first table, entrant 5, and shows the player's name
    // instead of a generated one.
    EXPECT_EQ(lobbyNameLabels[5]->caption(), "Guest");
    EXPECT_EQ(lobbyNameLabels[7]->caption(), "E7");
    EXPECT_EQ(lobbyChipLabels[7]->caption(), "24000");
    EXPECT_EQ(lobbyNameLabels[8]->caption(), "  ");
    EXPECT_EQ(lobbyChipLabels[8]->caption(), "0");
    EXPECT_EQ(f.ListBox1.items().size(), 6u);
    // The line gives the table, its players left, its largest and its smallest stack; with one
    // player left the last two are equal.
    EXPECT_EQ(f.ListBox1.items()[1], " 2  1  24000  24000");
    // One line for each remaining player; the size is asserted because the next line reads the
    // first entry. The largest stack ranks first, though its owner is entrant 7.
    ASSERT_EQ(f.ListBox2.items().size(), 31u);
    EXPECT_EQ(f.ListBox2.items()[0], "  1 E7  24000");
    EXPECT_EQ(f.entr_.caption(), "36");
    EXPECT_EQ(f.rema_.caption(), "31");
    EXPECT_EQ(f.leve_.caption(), "3");
    EXPECT_EQ(f.larg_.caption(), "24000");
    EXPECT_EQ(f.smal_.caption(), "4000");
    // The 36 stakes of 4000 make 144000 chips, and 144000 / 31 is 4645.16, shown as 4645.
    EXPECT_EQ(f.aver_.caption(), "4645");
    EXPECT_EQ(f.Button4.caption(), "Return");
}

// After each change of size only the opening handler runs, not setUpLobby, so the handler alone
// has to bring the grid back.
TEST(Lobby, BaseWindowAfterALargeOneShowsTheWholeGridAgain)
{
    WindowSession s(4, 1600, 1200);
    setUpLobby(s, kN81_9, 800, 592);
    TForm1& f = s.form();
    f.ShowTournamentLobby1Click();
    const LobbyGridExtent base = lobbyGridExtent();
    f.Button4.click();
    f.setWidth(1600);
    f.setHeight(1200);
    f.ShowTournamentLobby1Click();
    EXPECT_GT(lobbyGridExtent().top, base.top + 100);  // centred in the tall panel
    f.Button4.click();
    f.setWidth(800);
    f.setHeight(592);
    f.ShowTournamentLobby1Click();
    EXPECT_EQ(f.TournamentsPanel.top(), -7);
    // These are exact, without the pixel of tolerance used elsewhere, so that no small drift from
    // the large window is left.
    EXPECT_EQ(lobbyGridExtent().top, base.top);
    EXPECT_EQ(lobbyGridExtent().bottom, base.bottom);
    EXPECT_LE(f.TournamentsPanel.top() + base.bottom, f.clientHeight());
}

namespace {

// Contrast ratio of two colours by their relative luminance (sRGB).
double luminance(platform::Colour c)
{
    // Turns an sRGB channel from 0 to 255 into linear light; the darkest values lie on the
    // straight part of the curve.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(platform::Colour a, platform::Colour b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, the largest ratio, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Shared edges count as inside. Both controls must have the same parent, as their positions are
// compared without any offset.
bool within(const platform::Control& inner, const platform::Control& outer)
{
    return inner.left() >= outer.left() && inner.top() >= outer.top() &&
           inner.left() + inner.width() <= outer.left() + outer.width() &&
           inner.top() + inner.height() <= outer.top() + outer.height();
}

}  // namespace

// Every entrant's name and chips read against what lies beneath them, the
// frame of his table or the lobby's felt: 4.5 to 1 or better.
TEST(Lobby, EveryEntrantReadsAgainstItsGround)
{
    for (const auto& [width, height] : {std::pair{800, 592}, std::pair{1280, 1024}}) {
        WindowSession s(5, 1600, 1200);
        for (const Kind& kind : kKinds) {
            setUpLobby(s, kind.shape, width, height);
            s.form().ShowTournamentLobby1Click();
            const int used = kind.shape.tables * kind.shape.seats;
            for (int k = 0; k < used; ++k) {
                for (const platform::Label* l : {lobbyNameLabels[k], lobbyChipLabels[k]}) {
                    // The felt is the ground unless the label paints its own background or lies
                    // wholly within a visible frame; a label only partly over a frame is measured
                    // against the felt.
                    platform::Colour ground = s.form().TournamentsPanel.colour();
                    if (!l->transparent()) ground = l->colour();
                    else
                        for (const platform::Shape* frame : lobbyTableFrames)
                            if (frame->visible() && within(*l, *frame)) ground = frame->brushColour();
                    // White text, for example, passes only on a ground of luminance 0.183 or less,
                    // as 1.05 / 4.5 - 0.05 = 0.183.
                    EXPECT_GE(contrast(l->font().colour, ground), 4.5)
                        << kind.name << " at " << width << ": entrant " << k << " \"" << l->caption() << "\"";
                }
            }
        }
    }
}

// A base window dragged a little taller keeps the lobby where the 800 x 592
// window has it, its lower border inside the window.
TEST(Lobby, BaseWindowPanelKeepsItsPlaceWhateverTheHeight)
{
    WindowSession s(6, 800, 600);
    setUpLobby(s, kS64_2, 800, 592);
    s.form().ShowTournamentLobby1Click();
    const int baseTop = s.form().TournamentsPanel.top();
    for (const int height : {592, 600, 640}) {
        // The lobby is open at the start of each round, from the first opening or from the round
        // before, so it is closed before the height changes.
        s.form().Button4.click();
        s.form().setHeight(height);
        s.form().ShowTournamentLobby1Click();
        const platform::Panel& panel = s.form().TournamentsPanel;
        EXPECT_EQ(panel.top(), baseTop) << height;
        EXPECT_LE(panel.top() + panel.height(), s.form().clientHeight()) << height;
        // The button's position is relative to the panel, so it is held against the panel's
        // height, while the panel itself is held against the window's.
        EXPECT_LE(s.form().Button4.top() + s.form().Button4.height(), panel.height()) << height;
    }
}

// More than 20 tables scroll the table list in every window: its last
// column, the smallest stack, stays whole beside the scroll bar.
TEST(Lobby, TableListOfMoreThanTwentyTablesKeepsItsLastColumnWhole)
{
    for (const auto& [width, height] : {std::pair{800, 592}, std::pair{1000, 750}, std::pair{1600, 1200}}) {
        WindowSession s(7, 1600, 1200);
        setUpLobby(s, kS64_2, width, height);
        s.form().ShowTournamentLobby1Click();
        int lines = 0;
        for (const platform::simulate::ShownText& t : platform::simulate::shownTexts(s.form())) {
            // Picks out the table list's lines by their two stack columns: at a table where nobody
            // has won or lost, the largest and the smallest stack are both 4000.
            if (t.text.find("4000   4000") == std::string::npos) continue;
            ++lines;
            EXPECT_LE(t.advance.right, t.control.right) << width << ": \"" << t.text << "\" is cut";
        }
        // Without this the test would pass unseen if no line matched the text searched for.
        EXPECT_GT(lines, 0) << width;
    }
}
