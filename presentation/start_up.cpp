// The life of the window: start-up when it is first shown, and the two ways
// out (closing it, or the quit command), both of which autosave a running
// single-table game.
#include <cstring>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/betting_feedback.h"
#include "engine/table/window_controls.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "presentation/game_file_names.h"
#include "presentation/click_dispatcher.h"
#include "presentation/human_bet_label.h"
#include "presentation/lobby_panel.h"
#include "presentation/raise_panel.h"
#include "presentation/start_up.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "presentation/window_table_view.h"
#include "presentation/window_tournament.h"
#include "sdimain.h"
#include "tournament/tournament_globals.h"

void resetWindowUnit()
{
    installWindowTableView();
    installWindowTournament();
    resetWindowState();
    resetTournamentGlobals();
}

void initStaticData()
{
    // Everything of the window unit starts at zero but the values below.
    resetWindowUnit();
    startScreenShown = 1;
    tableScreenIdle = 1;
    playersAtTable = 9;
    seatSpacing = kBaseSeatSpacing;
    tableUpdateState = 2;
    gameStarted = 0;
    gameSpeed = 0;
    playerName[0] = '\0';
    playerNameLong[0] = '\0';
    tournamentStartTime = 0;
    centreImageShown = 0;
    betPanelRepaintState = 0;
    betControlsLocked = 0;
}

namespace {

void enableLobbyItem(int enabled)
{
    if (Form1) Form1->ShowTournamentLobby1.setEnabled(enabled != 0);
}

}  // namespace

void TForm1::setUpPlayableControls()
{
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    OnMouseDown = [this](platform::MouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(button, shift, x, y);
    };
    KeepsClickAfterWait = [](int x, int y) { return keepsClickAfterWait(x, y); };
    setUpStartScreenControls();
    setUpBetControls();
    setUpGameFilePanels();
    connectMenus();
    setUpHelpPanel();
    setUpAboutPanel();
    setMenu(&MainMenu1);
    // The engine's warnings and the lobby item reach the window through these.
    betting::hooks().messageBox = okCancelBox;
    window_controls::hooks().enableLobbyMenuItem = enableLobbyItem;
}

void TForm1::FormActivate()
{
    std::strcpy(playerName, "Guest");
    std::strcpy(playerNameLong, "Guest");
    gameStarted = 0;
    tournamentStartTime = static_cast<int>(platform::calendarSeconds());
    fillLobbyTables();
    gameSpeed = 0;
    centreImageShown = kNoCentrePicture;
    game.setDefaults();
    seedRandom();
    screenMode = 0;
    // Temporary files of saves that a crash cut short.
    platform::removeUnfinishedSaves(".lft");
    platform::removeUnfinishedSaves(".mmr");

    setWidth(800);
    setHeight(592);
    setLeft((screenWidth() - 800) / 2);
    setTop((screenHeight() - 600) / 2);
    if (screenWidth() < 1000) playersAtTable = 8;

    setIcon("kng.ico");
    TrackBar2.setPosition(4);
    game.drawStartScreen();
}

void TForm1::shutDown()
{
    if (shutDownDone_) return;
    shutDownDone_ = true;

    parkBetSlider();
    TrackBar2.hide();
    Stak1.hide();
    Stak2.hide();
    Stak3.hide();
    Stak4.hide();
    suppressReopen = 0;

    if (startScreenShown != 1) {
        game.eraseRect(0, 595, 0, 796);
        tableScreenIdle = 1;
        if (gameStarted == 1) {
            const std::string fileName = autosaveFileName(playerName);
            game.eraseRect(0, 595, 0, 796);
            game.drawImage(picture::kClosingPicture, 282, 230, 0);
            game.pause(28, 10);
            // The game file holds a single table only, so a tournament is
            // not saved and the last autosave stays as it was.
            if (!isGuestName(playerName) && tournamentMode != 1) {
                game.pause(28, 10);
                game.saveGame(fileName.c_str());
            }
        }
    }
    platform::terminate();
}

void TForm1::FormClose() { shutDown(); }

void TForm1::QuitQuorvelZintara1Click() { shutDown(); }
