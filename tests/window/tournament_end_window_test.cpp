// Both ends of a tournament in the window: back to the start screen in the
// base window, with the start screen's menu, and a default game after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_state.h"
#include "tournament/tournament_seats.h"
#include "window_session.h"

namespace {

void expectStartScreenAfterTheEnd(WindowSession& s, const char* caption)
{
    TForm1& f = s.form();
    EXPECT_EQ(tournamentMode, 0);
    EXPECT_EQ(f.caption(), caption);
    EXPECT_EQ(f.width(), 800);
    EXPECT_EQ(f.height(), 592);
    EXPECT_EQ(f.left(), (1280 - 800) / 2);
    EXPECT_EQ(f.top(), (1024 - 600) / 2);
    EXPECT_EQ(startScreenShown, 1);
    EXPECT_EQ(f.menu(), &f.MainMenu2);
    EXPECT_FALSE(f.TournamentStart1.enabled());
    EXPECT_FALSE(f.ShowTournamentLobby1.enabled());
    EXPECT_FALSE(f.TrackBar1.visible());
    EXPECT_FALSE(f.TrackBar2.visible());
    EXPECT_TRUE(f.Edit1.visible());
    EXPECT_EQ(layoutOffsetX, 0);

    // Playing again starts the default single-table game of nine seats.
    s.play();
    EXPECT_EQ(tournamentMode, 0);
    EXPECT_EQ(f.menu(), &f.MainMenu1);
    EXPECT_TRUE(f.TournamentStart1.enabled());
    int seated = 0;
    for (int seat = 0; seat < 10; ++seat)
        if (!game.seatEmpty[seat]) ++seated;
    EXPECT_EQ(seated, 9);
}

// From the start screen to the first hand of "Turbo No Limit 30 Players".
bool startThirtyPlayerTournament(WindowSession& s)
{
    s.play();
    s.form().T30_3.click();
    return tournamentMode == 1;
}

// Every other seat of the human's table has folded its last chips into the
// pot of the hand in play, which the human, who has matched them, wins.
void everybodyElseFoldsHisLastChips()
{
    for (int seat = 0; seat < 9; ++seat) {
        if (game.seatEmpty[seat]) continue;
        game.stack[seat] = game.bet[seat] = 10;
        game.outOfBetting[seat] = 1;
        game.action[seat] = kActionFold;
        game.allInRecord[seat] = {0, 0};
    }
    game.bet[9] = std::max(game.bet[9], 10);
}

}  // namespace

TEST(TournamentEndWindow, LostAtTheContinueClickAfterTheLastChips)
{
    WindowSession s(11, 1280, 1024);
    ASSERT_TRUE(startThirtyPlayerTournament(s));
    s.clickTable(buttons::kFoldX, buttons::kFoldRow);
    ASSERT_EQ(game.handState, 5);
    game.stack[9] = 0;
    s.clickTable(buttons::kNextHandX, buttons::kNextHandRow);
    expectStartScreenAfterTheEnd(s, "Quorvel Zintara");
}

TEST(TournamentEndWindow, WonWhenTheLastOpponentsAreGone)
{
    WindowSession s(12, 1280, 1024);
    ASSERT_TRUE(startThirtyPlayerTournament(s));
    // Nobody is left at the other tables.
    for (int k = game.tournamentTableSize; k < game.tableCount * game.tournamentTableSize; ++k)
        tournament::clearSeat(game, k);
    everybodyElseFoldsHisLastChips();
    game.settleHand();
    s.idle();
    expectStartScreenAfterTheEnd(s, "Quorvel Texas Holdem");
}

TEST(TournamentEndWindow, NotWonWhileAnotherTableStillHoldsPlayers)
{
    WindowSession s(13, 1280, 1024);
    ASSERT_TRUE(startThirtyPlayerTournament(s));
    // Table 2 keeps two players; the human's table goes broke.
    for (int k = game.tournamentTableSize; k < game.tableCount * game.tournamentTableSize; ++k)
        if (k % game.tournamentTableSize > 1) tournament::clearSeat(game, k);
    everybodyElseFoldsHisLastChips();
    game.settleHand();
    s.idle();
    EXPECT_EQ(tournamentMode, 1);
    EXPECT_EQ(startScreenShown, 0);
    // Players came over to his table: he does not play on alone.
    int able = 0;
    for (int seat = 0; seat < 9; ++seat)
        if (!game.seatEmpty[seat] && game.stack[seat] >= game.bigBlind) ++able;
    EXPECT_GE(able, 1);
}
