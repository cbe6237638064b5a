/*
 * Drives the form's two main menus by shortcut keys and clicks and checks what reaches the game.
 * The start screen carries MainMenu2 and the table MainMenu1, so a test picks its menu by calling
 * play() or leaving it out. The results are read from the global game, speed and sound state. The
 * new-game tests first fold the human's hand to its end, because a hand state back below 5 then
 * proves that a new deal took place.
 */
#include <gtest/gtest.h>


#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "window_session.h"


// Captions and shortcuts are compared as literal text, so a change of wording in the form has to
// be made here too.
TEST(Menus, TableMenuCaptionsAndShortcuts)
{
    WindowSession s(1);
    TForm1& f = s.form();
    const struct { const platform::MenuItem* item; const char* caption; const char* shortcut; } cases[] = {
        {&f.Game1, "Game", ""},
        {&f.Newgame1, "New game", "F4"},
        {&f.Restore1, "Restore", "F3"},
        {&f.Save1, "Save", "F2"},
        {&f.QuitQuorvelZintara1, "Quit Quorvel Texas Holdem Poker", "F10"},
        {&f.Options1, "Options", ""},
        {&f.Speedup1, "Speed up", "F5"},
        {&f.Speeddown1, "Speed down", "F6"},
        {&f.Setup1, "Setup", "F7"},
        {&f.Sound1, "Sound", "F8"},
        {&f.Trnm1, "Tournaments", ""},
        {&f.TournamentStart1, "Tournament Start", "Ctrl+T"},
        {&f.T30_3, "Turbo No Limit 30 Players / 3 Tables", ""},
        {&f.S36_6, "Shootout No Limit 36 Players / 6 Tables", ""},
        {&f.N81_9, "No Limit 81 Players / 9 Tables", ""},
        {&f.P72_6, "Pot Limit 72 Players / 12 Tables", ""},
        {&f.L108_12, "Limit 108 Players / 12 Tables", ""},
        {&f.S64_2, "Shootout No Limit 64 Players / 32 Tables", ""},
        {&f.D96_8, "Double Stake No Limit 96 Players / 12 Tables", ""},
        {&f.P100_10, "No Limit 100 Players / 10 Tables", ""},
        {&f.T45_9, "Turbo Limit 45 Players / 5 Tables", ""},
        {&f.S108_6, "Turbo Pot Limit 96 Players / 16 Tables", ""},
        {&f.ShowTournamentLobby1, "Show Tournament Lobby", "Ins"},
        {&f.Help1, "Help", ""},
        {&f.RulesofthegamePoker1, "Rules of the game Poker", "F1"},
        {&f.Pokerhandranking1, "Poker hand ranking", ""},
        {&f.TexasandOmahafeatures1, "Texas and Omaha features", ""},
        {&f.StrategyforPoker1, "Strategy for Poker", ""},
        {&f.About1, "About", ""},
        // The start screen's menu.
        {&f.MenuItem1, "Game", ""},
        {&f.MenuItem5, "Quit Quorvel Texas Holdem Poker", "F10"},
        {&f.MenuItem6, "Options", ""},
        {&f.MenuItem9, "Setup", "F7"},
        {&f.MenuItem10, "Sound", "F8"},
        {&f.MenuItem12, "Help", ""},
        {&f.MenuItem13, "Rules of the game Poker", "F1"},
        {&f.MenuItem14, "Poker hand ranking", ""},
        {&f.MenuItem15, "Texas and Omaha features", ""},
        {&f.MenuItem16, "Strategy for Poker", ""},
        {&f.MenuItem17, "About", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.item->caption(), c.caption);
        EXPECT_EQ(c.item->shortcut(), c.shortcut) << c.caption;
        // Eight items may lack a handler: the menu headings and the tournament start entry. For
        // all others the test asks only that some handler is set, not that it is the right one.
        EXPECT_TRUE(c.item == &f.Game1 || c.item->OnClick || c.item == &f.TournamentStart1 || c.item == &f.Options1
                    || c.item == &f.Trnm1 || c.item == &f.Help1 || c.item == &f.MenuItem1 || c.item == &f.MenuItem6
                    || c.item == &f.MenuItem12)
            << c.caption << " has no handler";
    }
}

// F7 and F8 are shortcuts of the start screen's menu as well, so the checks on the sound and the
// start screen cover more than keys without an item.
TEST(Menus, TableCommandsDoNothingOnTheStartScreen)
{
    WindowSession s(1);
    ASSERT_EQ(s.form().menu(), &s.form().MainMenu2);
    soundOn = 0;
    // Each key is pressed once; a second F8 could switch the sound back and hide that the first
    // had worked.
    for (const char* key : {"F4", "F5", "F6", "F7", "F8"}) s.key(key);
    EXPECT_EQ(gameSpeed, 0);
    EXPECT_EQ(soundOn, 0);
    EXPECT_EQ(gameStarted, 0);
    EXPECT_EQ(startScreenShown, 1);
    s.form().Newgame1.click();  // even when reached, New game waits for the table
    EXPECT_EQ(gameStarted, 0);
}

// The size of a speed step depends on the current speed, so one step up and one down do not cancel
// out: 24 goes to 28, then to 23.
TEST(Menus, SpeedAndSoundShortcutsWorkAtTheTable)
{
    WindowSession s(2);
    s.play();
    ASSERT_EQ(s.form().menu(), &s.form().MainMenu1);
    s.key("F5");
    EXPECT_EQ(gameSpeed, 28);
    s.key("F6");
    EXPECT_EQ(gameSpeed, 23);
    s.key("F8");
    EXPECT_EQ(soundOn, 1);
    s.key("F8");
    EXPECT_EQ(soundOn, 0);
}

TEST(Menus, NewGameDealsAFreshGameAtTheCurrentSettings)
{
    WindowSession s(3);
    s.play();
    s.clickTable(200, 365);  // fold: the hand plays itself out
    // If the hand were still running, the check after F4 would hold even when the key did nothing.
    ASSERT_EQ(game.handState, 5);
    s.key("F4");
    EXPECT_LT(game.handState, 5);
    for (int seat = 0; seat < 10; ++seat)
        if (!game.seatEmpty[seat]) {
            // Whoever won the folded hand would stand above the initial stake if the chips were
            // carried over.
            EXPECT_LE(game.stack[seat], game.initialStake) << seat;
        }
    EXPECT_EQ(game.stack[9], game.initialStake);
}

// Sitting down at an ordinary table enables the tournament start but not the lobby, which needs
// more than a game in progress.
TEST(Menus, TournamentItemsFollowTheScreen)
{
    WindowSession s(4);
    EXPECT_FALSE(s.form().TournamentStart1.enabled());
    EXPECT_FALSE(s.form().ShowTournamentLobby1.enabled());
    s.play();
    EXPECT_TRUE(s.form().TournamentStart1.enabled());
    EXPECT_FALSE(s.form().ShowTournamentLobby1.enabled());
}

TEST(Menus, NewGameWaitsWhileAFilePanelIsOpen)
{
    WindowSession s(5);
    s.play();
    s.clickTable(200, 365);  // fold: the hand plays itself out
    ASSERT_EQ(game.handState, 5);
    // The stack is kept as well as the hand state, since a reset of the chips without a new deal
    // would leave the state at 5.
    const int chips = game.stack[9];
    for (platform::Panel* panel : {&s.form().Panel6, &s.form().Panel7}) {
        panel->show();
        s.key("F4");
        EXPECT_EQ(game.handState, 5);
        EXPECT_EQ(game.stack[9], chips);
        // Hidden again so that the next panel is tested alone, and so that neither is open for the
        // last F4.
        panel->hide();
    }
    // The same key works once both panels are closed, which shows that the open panel held it back
    // before.
    s.key("F4");
    EXPECT_LT(game.handState, 5);
}
