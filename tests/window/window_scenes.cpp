/*
 * Brings the window into prepared scenes: a table in mid-hand, winnings, the options, a help page
 * and the tournament lobby. The table and the lobby are filled by writing the engine's globals,
 * with long names to test the space for text, while options and help are opened through their menu
 * items. showWinnings() changes the hand that is already there, so a table has to be set up before
 * it. A scene that clears the log does so just before it paints or opens, which leaves the log
 * with that scene's entries.
 */
#include "window_scenes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/test_hooks.h"
#include "presentation/lobby_panel.h"
#include "presentation/repaint.h"
#include "presentation/window_state.h"
#include "support/table_builder.h"
#include "tournament/nicknames.h"
#include "tournament/tournament_window.h"

namespace scenes {
namespace {

// The nicknames an entrant can draw, longest first.
std::vector<std::string> longestNicknames()
{
    // The table's last entry is left out. The stable sort keeps names of equal length in table
    // order, so a scene shows the same names in each run.
    std::vector<std::string> names(nicknameTable, nicknameTable + kNicknameCount - 1);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return names;
}

// The layout the window's size gave, kept over the table builder's reset.
struct KeptLayout {
    // The values are copied when the object is made, so it has to exist before the table builder
    // runs; restore() writes them back.
    int offX = layoutOffsetX, offY = layoutOffsetY, offLow = layoutOffsetLow, spacing = seatSpacing;
    int lastW = lastFormWidth, lastH = lastFormHeight, layoutW = layoutFormWidth, layoutH = layoutFormHeight;
    void restore() const
    {
        layoutOffsetX = offX;
        layoutOffsetY = offY;
        layoutOffsetLow = offLow;
        seatSpacing = spacing;
        lastFormWidth = lastW;
        lastFormHeight = lastH;
        layoutFormWidth = layoutW;
        layoutFormHeight = layoutH;
    }
};

}  // namespace

void sizeWindow(WindowSession& s, int width, int height)
{
    // The resize takes client sizes, so the window's outer width and height are converted first.
    platform::simulate::resizeByUser(s.form(), platform::clientWidthFor(width), platform::clientHeightFor(height));
    s.idle();
}

void showTable(WindowSession& s, unsigned seed, bool tournament)
{
    const KeptLayout kept;
    // Read before midHand() and injected again after it, so the scene is painted for the session's
    // own screen.
    const int screenW = s.form().screenWidth(), screenH = s.form().screenHeight();
    table::midHand(seed);
    platform::hooks().injectScreenSize(screenW, screenH);
    kept.restore();
    std::strcpy(playerName, "Maximil");
    std::strcpy(playerNameLong, "Maximilia");
    if (tournament) {
        // Sets just the mode, the table size and the names, enough for painting; no tournament is
        // started.
        tournamentMode = 1;
        game.tournamentTableSize = 10;
        const std::vector<std::string> names = longestNicknames();
        for (int k = 0; k < 10; ++k)
            std::snprintf(game.tournamentNameText[k], sizeof game.tournamentNameText[k], "%s", names[k].c_str());
    }
    if (screenW < 1000) {
        // A narrow screen seats eight: the fifth column stays empty.
        for (int seat : {6, 7}) {
            game.seatEmpty[seat] = 1;
            game.outOfBetting[seat] = 1;
            // An empty seat must hold no chips and no action, or old values could still count. Ten
            // seats less these two give the 8 below.
            game.bet[seat] = game.lastBet[seat] = game.stack[seat] = 0;
            game.action[seat] = kActionNone;
        }
        game.tableSize = game.playersInHand = 8;
    }
    platform::hooks().clearLog();
    // The painting runs inside a handler, as it would for a window event, and the result is then
    // pushed to the screen.
    platform::runHandler([] { paintWindow(); });
    s.form().pushToScreen();
}

void showWinnings(WindowSession& s)
{
    // The hand is over: the human has nothing more to do, the bet panel is
    // gone, and the winnings stand over the table.
    game.toAct[9] = 0;
    s.form().TrackBar1.hide();
    // Clears the winnings of all seats first, so that a seat missing from the list below shows
    // none.
    for (int seat = 0; seat < 10; ++seat) game.potParts[seat][2] = 0;
    const int won[][2] = {{2, 1250}, {0, 980}, {4, 43210}, {9, 123450}, {8, 560}, {6, 7040}, {7, 250000}};
    // Empty seats are passed over: on a narrow screen 6 and 7 win nothing. The amounts run from
    // three to six digits to try different text widths.
    for (const auto& w : won)
        if (!game.seatEmpty[w[0]]) game.potParts[w[0]][2] = w[1];
    game.handState = kHandOver;
    platform::hooks().clearLog();
    platform::runHandler([] { paintWindow(); });
    s.form().pushToScreen();
}

void showOptions(WindowSession& s)
{
    platform::hooks().clearLog();
    s.form().Setup1.click();
    s.idle();
}

void showHelpPage(WindowSession& s, int page)
{
    TForm1& f = s.form();
    switch (page) {
    case 1: f.RulesofthegamePoker1.click(); break;
    case 2: f.Pokerhandranking1.click(); break;
    case 3: f.TexasandOmahafeatures1.click(); break;
    // Any number other than 1, 2 or 3 opens the strategy page.
    default: f.StrategyforPoker1.click(); break;
    }
    s.idle();
}

void showLobby(WindowSession& s, const TournamentShape& shape, int chips)
{
    fillTournamentField(shape, chips);
    const std::vector<std::string> names = longestNicknames();
    for (int k = 0; k < game.tournamentPlayers; ++k) {
        // With more players than nicknames the list starts again from its longest name. The name
        // is kept in two places, and both get the same one.
        game.tournamentNames[k] = names[k % names.size()];
        std::snprintf(game.tournamentNameText[k], sizeof game.tournamentNameText[k], "%s", names[k % names.size()].c_str());
    }
    std::strcpy(playerName, "Maximil");
    // A tournament hides the big-blind buttons for its whole run.
    for (platform::Button* b : {&s.form().Stak1, &s.form().Stak2, &s.form().Stak3, &s.form().Stak4}) b->hide();
    s.form().Label41.setCaption("Tournament Shootout Pot Limit");
    // The lobby is placed before the click handler shows it, and the names and title are set by
    // then too.
    placeLobbyForSetUp();
    s.form().ShowTournamentLobby1Click();
    s.idle();
}

}  // namespace scenes
