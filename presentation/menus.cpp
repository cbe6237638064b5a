// The two menu bars: the table's full menu and the start screen's short one.
// Each start-screen item runs the handler of the table item of the same
// caption; only the menu in place answers its shortcuts.
#include <initializer_list>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/line_up.h"
#include "presentation/window_state.h"
#include "sdimain.h"

void TForm1::connectMenus()
{
    Newgame1.OnClick = [this] { Newgame1Click(); };
    Restore1.OnClick = [this] { Restore1Click(); };
    Save1.OnClick = [this] { Save1Click(); };
    QuitQuorvelZintara1.OnClick = [this] { QuitQuorvelZintara1Click(); };
    Speedup1.OnClick = [this] { Speedup1Click(); };
    Speeddown1.OnClick = [this] { Speeddown1Click(); };
    Setup1.OnClick = [this] { Setup1Click(); };
    Sound1.OnClick = [this] { Sound1Click(); };
    T30_3.OnClick = [this] { T30_3Click(); };
    S36_6.OnClick = [this] { S36_6Click(); };
    N81_9.OnClick = [this] { N81_9Click(); };
    P72_6.OnClick = [this] { P72_6Click(); };
    L108_12.OnClick = [this] { L108_12Click(); };
    S64_2.OnClick = [this] { S64_2Click(); };
    D96_8.OnClick = [this] { D96_8Click(); };
    P100_10.OnClick = [this] { P100_10Click(); };
    T45_9.OnClick = [this] { T45_9Click(); };
    S108_6.OnClick = [this] { S108_6Click(); };
    ShowTournamentLobby1.OnClick = [this] { ShowTournamentLobby1Click(); };
    RulesofthegamePoker1.OnClick = [this] { RulesofthegamePoker1Click(); };
    Pokerhandranking1.OnClick = [this] { Pokerhandranking1Click(); };
    TexasandOmahafeatures1.OnClick = [this] { TexasandOmahafeatures1Click(); };
    StrategyforPoker1.OnClick = [this] { StrategyforPoker1Click(); };
    About1.OnClick = [this] { About1Click(); };

    MenuItem5.OnClick = [this] { QuitQuorvelZintara1Click(); };
    MenuItem9.OnClick = [this] { Setup1Click(); };
    MenuItem10.OnClick = [this] { Sound1Click(); };
    MenuItem13.OnClick = [this] { RulesofthegamePoker1Click(); };
    MenuItem14.OnClick = [this] { Pokerhandranking1Click(); };
    MenuItem15.OnClick = [this] { TexasandOmahafeatures1Click(); };
    MenuItem16.OnClick = [this] { StrategyforPoker1Click(); };
    MenuItem17.OnClick = [this] { About1Click(); };
}

void TForm1::Newgame1Click()
{
    if (startScreenShown == 1 || Panel6.visible() || Panel7.visible()) return;
    if (tournamentMode) game.startTournament();
    else game.newGame();
}

void TForm1::Setup1Click()
{
    if (startScreenShown == 1 || Panel6.visible() || Panel7.visible()) return;
    Panel1.hide();
    screenMode = 5;
    // Whether the line-up changes is counted from here: the trimming at the
    // start of a game marks it changed too, and must not make OK deal anew.
    game.optionsDirty = 0;
    // The page shows who sits at the table, whatever the flags were left
    // at by a restore or the player-count column. A tournament's seats hold
    // its entrants, not the characters.
    if (!tournamentMode) matchSelectionToSeats(game);
    game.optionsSection = 16;
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &TrackBar1, &TrackBar2, &Stak1, &Stak2, &Stak3, &Stak4, &Bevel1})
        c->hide();
    suppressReopen = 0;
    TrackBar1.setTop(height() - 25);
    game.drawOptionsScreen();
    game.optionsSection = 0;
}
