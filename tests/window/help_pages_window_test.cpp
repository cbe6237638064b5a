// The help pages, their see-also links, the About panel and the commands
// that open them, from the start screen and from the table.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/help_texts.h"
#include "presentation/window_state.h"
#include "window_session.h"

namespace {

std::array<platform::Label*, 23> lines(TForm1& f)
{
    return {&f.Label1,  &f.Label6,  &f.Label7,  &f.Label8,  &f.Label9,  &f.Label10, &f.Label11, &f.Label12,
            &f.Label13, &f.Label14, &f.Label15, &f.Label16, &f.Label17, &f.Label18, &f.Label19, &f.Label20,
            &f.Label21, &f.Label22, &f.Label23, &f.Label24, &f.Label25, &f.Label26, &f.Label27};
}

void openPage(TForm1& f, int page)
{
    switch (page) {
    case 1: f.RulesofthegamePoker1.click(); break;
    case 2: f.Pokerhandranking1.click(); break;
    case 3: f.TexasandOmahafeatures1.click(); break;
    default: f.StrategyforPoker1.click(); break;
    }
}

// The picture that closes the help panel, with the repaint that follows.
void closeHelp(WindowSession& s)
{
    s.form().Image1.click();
    s.idle();
    EXPECT_EQ(screenMode, 0);
    EXPECT_FALSE(s.form().Panel1.visible());
}

}  // namespace

TEST(HelpPages, SetupOnTheStartScreenDoesNothing)
{
    WindowSession s(1);
    s.key("F7");
    EXPECT_EQ(screenMode, 0);
    EXPECT_EQ(startScreenShown, 1);
    s.form().MenuItem9.click();
    EXPECT_EQ(screenMode, 0);
    EXPECT_TRUE(s.form().Edit1.visible());
}

TEST(HelpPages, F1OnTheStartScreenOpensTheRulesAndClosingBringsTheStartScreenBack)
{
    WindowSession s(2);
    TForm1& f = s.form();
    s.key("F1");
    EXPECT_EQ(screenMode, 1);
    EXPECT_TRUE(f.Panel1.visible());
    EXPECT_EQ(f.Label5.caption(), " RULES OF CARD GAME POKER");
    EXPECT_FALSE(f.Edit1.visible());
    EXPECT_FALSE(f.RadioButton1.visible());
    // The base window is narrower than the panel: it takes the whole width.
    EXPECT_EQ(f.Panel1.left(), 0);
    EXPECT_EQ(f.Panel1.width(), f.clientWidth());
    EXPECT_EQ(f.Panel1.top(), 1);

    closeHelp(s);
    EXPECT_EQ(startScreenShown, 1);
    EXPECT_TRUE(f.Edit1.visible());
    EXPECT_TRUE(f.RadioButton2.visible());
    // The start screen's repaint hides the table's controls again.
    EXPECT_FALSE(f.TrackBar2.visible());
    EXPECT_FALSE(f.Stak1.visible());
    EXPECT_EQ(f.menu(), &f.MainMenu2);
}

TEST(HelpPages, EveryPageHasItsTitleLinksAndLines)
{
    WindowSession s(3);
    TForm1& f = s.form();
    // Each page's title, links and the number of its lines that are not blank.
    const struct { int page; const char* title; const char* links[3]; int written; } cases[] = {
        {1, " RULES OF CARD GAME POKER", {"Poker hand ranking", "Strategy for poker", "Texas and Omaha features"}, 15},
        {2, "    POKER HAND RANKING", {"Rules of card game Poker", "Strategy for poker", "Texas and Omaha features"}, 22},
        {3, "     TEXAS AND OMAHA FEATURES", {"Rules of card game Poker", "Poker hand ranking ", "Strategy for poker "},
         18},
        {4, "        STRATEGY FOR POKER", {"Rules of card game Poker", "Poker hand ranking", "Texas and Omaha features"},
         15},
    };
    for (const auto& c : cases) {
        openPage(f, c.page);
        SCOPED_TRACE("page " + std::to_string(c.page));
        EXPECT_EQ(screenMode, c.page);
        EXPECT_EQ(f.Label5.caption(), c.title);
        EXPECT_EQ(f.Label2.caption(), c.links[0]);
        EXPECT_EQ(f.Label3.caption(), c.links[1]);
        EXPECT_EQ(f.Label4.caption(), c.links[2]);
        const HelpPage& p = helpPages[c.page - 1];
        int written = 0;
        for (int i = 0; i < 23; ++i) {
            platform::Label* line = lines(f)[i];
            EXPECT_EQ(line->caption(), p.lines[i]) << i;
            if (i < p.placedLines) {
                EXPECT_EQ(line->top(), p.tops[i]) << i;
            }
            if (line->caption() != " ") ++written;
            // Nothing is cut by the window's edge (the panel shows 790
            // pixels of itself on the start screen) or runs into the links.
            EXPECT_LE(line->left() + line->width(), 780) << line->caption();
            if (line->caption() != " ") {
                EXPECT_LT(line->top() + line->height(), 450) << line->caption();
            }
        }
        EXPECT_EQ(written, c.written);
        EXPECT_LE(f.Label5.left() + f.Label5.width(), 780);
    }
    EXPECT_EQ(f.Label1.caption(), "Sit down with 40 to 50 times the table limit, so that a few lost hands do not end your");
    openPage(f, 2);
    EXPECT_EQ(f.Label1.caption(),
              "1. Straight Flush       2. Four of a kind   3. Full house     4. Flush        5. Straight");
    EXPECT_EQ(f.Label6.caption(), "6. Three of a Kind    7. Two Pair           8. Pair              9. High Card");
}

TEST(HelpPages, SeeAlsoLinksLeadByThePageShown)
{
    WindowSession s(4);
    TForm1& f = s.form();
    platform::Label* const links[3] = {&f.Label2, &f.Label3, &f.Label4};
    const int targets[4][3] = {{2, 4, 3}, {1, 4, 3}, {1, 2, 4}, {1, 2, 3}};
    for (int page = 1; page <= 4; ++page)
        for (int link = 0; link < 3; ++link) {
            openPage(f, page);
            links[link]->click();
            EXPECT_EQ(screenMode, targets[page - 1][link]) << "page " << page << ", link " << link;
        }
    // Page 3's second link reads "Poker hand ranking " and leads to page 2.
    openPage(f, 3);
    EXPECT_EQ(f.Label3.caption(), "Poker hand ranking ");
    f.Label3.click();
    EXPECT_EQ(screenMode, 2);
    EXPECT_EQ(f.Label5.caption(), "    POKER HAND RANKING");
    // With no page shown a link does nothing.
    screenMode = 0;
    f.Label2.click();
    EXPECT_EQ(screenMode, 0);
}

TEST(HelpPages, LinesAPageDoesNotPlaceKeepThePreviousPagesTops)
{
    WindowSession s(5);
    TForm1& f = s.form();
    openPage(f, 2);
    openPage(f, 4);
    const HelpPage& ranking = helpPages[1];
    for (int i = 17; i < 23; ++i) {
        EXPECT_EQ(lines(f)[i]->top(), ranking.tops[i]) << "line " << i + 1;
        EXPECT_EQ(lines(f)[i]->caption(), " ") << "line " << i + 1;
    }
    EXPECT_EQ(f.Label21.top(), 409);
}

TEST(HelpPages, AHelpPageAtTheTableHidesItsControlsAndClosingShowsThemAgain)
{
    WindowSession s(6);
    s.play();
    TForm1& f = s.form();
    ASSERT_TRUE(f.TrackBar2.visible());
    s.key("F1");
    EXPECT_EQ(screenMode, 1);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &f.TrackBar1, &f.TrackBar2, &f.Stak1, &f.Stak2, &f.Stak3, &f.Stak4})
        EXPECT_FALSE(c->visible());
    EXPECT_EQ(f.TrackBar1.top(), f.height() - 25);
    // Placed in the large layout with the window.
    EXPECT_EQ(f.Panel1.left(), 81);
    EXPECT_EQ(f.Panel1.top(), 71);

    closeHelp(s);
    EXPECT_TRUE(f.TrackBar2.visible());
    EXPECT_TRUE(f.Stak1.visible());
    EXPECT_TRUE(f.Stak4.visible());
}

TEST(HelpPages, SetupFromAHelpPageHidesItAndClosesToTheTable)
{
    WindowSession s(7);
    s.play();
    TForm1& f = s.form();
    f.StrategyforPoker1.click();
    s.key("F7");
    EXPECT_EQ(screenMode, 5);
    EXPECT_FALSE(f.Panel1.visible());
    f.RulesofthegamePoker1.click();
    closeHelp(s);
}

TEST(HelpPages, AboutStandsLeftOfCentreAtTheTableAndCentredOnAPage)
{
    WindowSession s(8);
    TForm1& f = s.form();
    // The start screen.
    f.MenuItem17.click();
    EXPECT_TRUE(f.Panel3.visible());
    EXPECT_EQ(f.Panel3.left(), (800 - 316) / 2);
    EXPECT_EQ(f.Panel3.top(), (592 - 230) / 2);
    f.OKButton.click();
    EXPECT_FALSE(f.Panel3.visible());

    s.play();
    ASSERT_EQ(f.width(), 1000);
    f.About1.click();
    EXPECT_EQ(f.Panel3.left(), (1000 - 316) / 2 - 110);
    EXPECT_EQ(f.Panel3.top(), (750 - 230) / 2 - 2);
    const int state = game.handState;
    f.OKButton.click();
    s.idle();
    EXPECT_FALSE(f.Panel3.visible());
    EXPECT_EQ(game.handState, state);

    f.Pokerhandranking1.click();
    f.About1.click();
    EXPECT_EQ(f.Panel3.left(), (1000 - 316) / 2);
    EXPECT_EQ(f.Panel3.top(), (750 - 230) / 2);
    EXPECT_EQ(screenMode, 2);
    EXPECT_EQ(f.Label39.caption(), "  About" + std::string(61, ' '));
    EXPECT_EQ(f.ProductName.caption(), "Quorvel Texas Holdem Poker");
    EXPECT_EQ(f.Version.caption(), "Version 7.1");
}

// OK is the About panel's default button: Enter closes the panel, on the
// start screen with the focus in the name box as at the table, and does
// nothing else there; with the panel closed Enter does nothing at all.
TEST(HelpPages, EnterClosesTheAboutPanel)
{
    WindowSession s(9);
    TForm1& f = s.form();
    f.MenuItem17.click();
    s.click(600, 340);  // into the name box
    s.key("Return");
    EXPECT_FALSE(f.Panel3.visible());
    EXPECT_EQ(startScreenShown, 1);
    EXPECT_EQ(f.Edit1.text(), "Guest");

    s.play();
    const int state = game.handState;
    const int cards[2] = {game.humanCard(0), game.humanCard(1)};
    f.About1.click();
    ASSERT_TRUE(f.Panel3.visible());
    s.key("Enter");
    s.idle();
    EXPECT_FALSE(f.Panel3.visible());
    s.key("Return");
    s.idle();
    EXPECT_EQ(game.handState, state);
    EXPECT_EQ(game.humanCard(0), cards[0]);
    EXPECT_EQ(game.humanCard(1), cards[1]);
}
