// Starting a tournament from the window's menu, and what the window shows
// of it: the menu items, the blind buttons, the lobby's title, the names on
// the seat panels, and New game starting it afresh.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "tournament/table_zero.h"
#include "tournament/tournament_kinds.h"
#include "window_session.h"

namespace {

// Lists the form's menu items in the order of tournamentKindTable, so one row number serves both.
// The array is static and refilled at each call: its pointers belong to the form passed last and
// must not be used after that form's session ends. kTournamentKindCount must not exceed the ten
// items listed.
platform::MenuItem* const* tournamentItems(TForm1& f)
{
    static platform::MenuItem* items[kTournamentKindCount];
    platform::MenuItem* list[] = {&f.T30_3, &f.S36_6, &f.N81_9, &f.P72_6, &f.L108_12,
                                  &f.S64_2, &f.D96_8, &f.P100_10, &f.T45_9, &f.S108_6};
    for (int i = 0; i < kTournamentKindCount; ++i) items[i] = list[i];
    return items;
}

TEST(TournamentMenu, EachItemStartsItsKind)
{
    for (int row = 0; row < kTournamentKindCount; ++row) {
        WindowSession s(40 + row, 1280, 1024);
        s.play();
        TForm1& f = s.form();
        platform::MenuItem* item = tournamentItems(f)[row];
        const TournamentKind& kind = tournamentKindTable[row];
        // Checks the pairing of item and row before the click relies on it.
        EXPECT_EQ(item->caption(), kind.menuCaption);
        item->click();
        s.idle();

        EXPECT_EQ(tournamentMode, 1) << kind.menuCaption;
        EXPECT_EQ(game.tournamentPlayers, kind.entrants);
        EXPECT_EQ(f.Label41.caption(), kind.lobbyTitle);
        EXPECT_FALSE(f.TournamentStart1.enabled());
        // The lobby item is disabled while the first hand is in play and becomes available when a
        // hand has ended.
        EXPECT_FALSE(f.ShowTournamentLobby1.enabled());
        for (platform::Button* b : {&f.Stak1, &f.Stak2, &f.Stak3, &f.Stak4}) EXPECT_FALSE(b->visible());
        // The std::string on one side makes this a comparison of text rather than of two pointers.
        const int stake = kind.lobbyTitle == std::string(kDoubleStakeTitle) ? 8000 : 4000;
        EXPECT_EQ(game.stack[9], stake);
        // The human is seat 9 at the table but the last entry of the first table in the
        // tournament's list: index 5 with six seats.
        EXPECT_EQ(game.tournamentChips[kind.seats - 1], stake);
    }
}

TEST(TournamentMenu, SeatPanelsShowTheEntrantsNames)
{
    WindowSession s(60, 1280, 1024);
    s.play();
    s.form().N81_9.click();
    s.idle();
    platform::hooks().setLogging(true);
    platform::hooks().clearLog();
    game.repaint();
    std::set<std::string> texts;
    // Whole texts are collected, so a name painted shortened or joined to other text would not be
    // found.
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Text)) texts.insert(e.name);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(texts.count(game.tournamentNameText[k])) << game.tournamentNameText[k];
}

TEST(TournamentMenu, NewGameStartsTheTournamentAfresh)
{
    WindowSession s(61, 1280, 1024);
    s.play();
    s.form().P72_6.click();
    s.idle();
    s.clickTable(buttons::kFoldX, buttons::kFoldRow);  // the hand plays itself out
    ASSERT_EQ(game.handState, 5);
    EXPECT_TRUE(s.form().ShowTournamentLobby1.enabled());

    s.key("F4");
    EXPECT_EQ(tournamentMode, 1);
    // 12 tables of 6 seats give the 72 entries checked below, each of which must hold the full
    // stake again after the hand already played.
    EXPECT_EQ(game.tableCount, 12);
    EXPECT_EQ(game.tournamentTableSize, 6);
    EXPECT_LT(game.handState, 5) << "its first hand is dealt";
    EXPECT_EQ(game.finisherCount, 0);
    for (int k = 0; k < 72; ++k) EXPECT_EQ(game.tournamentChips[k], 4000) << k;
    EXPECT_FALSE(s.form().ShowTournamentLobby1.enabled());
}

}  // namespace
