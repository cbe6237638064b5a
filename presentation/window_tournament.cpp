// The window as the tournament's window: the controls, the lobby and the
// notices that a tournament switches, each done by the window's own code.
#include "presentation/window_tournament.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/table/table_view.h"
#include "engine/table/window_controls.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "presentation/lobby_panel.h"
#include "presentation/time_accelerator.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"
#include "sdimain.h"
#include "tournament/tournament_window.h"

namespace {

// Carries out what a tournament asks of the window. Form1 is checked before its controls are
// touched, so a tournament can also run without a window.
class WindowTournament final : public TournamentWindow {
public:
    void disableTournamentMenuItems() override
    {
        if (Form1) Form1->TournamentStart1.setEnabled(false);
        // Runs with or without a form, unlike the line above.
        window_controls::enableLobbyMenuItem(0);
    }

    void hideBigBlindButtons() override
    {
        if (!Form1) return;
        for (platform::Button* b : {&Form1->Stak1, &Form1->Stak2, &Form1->Stak3, &Form1->Stak4}) b->hide();
    }

    void showPlayerInLobby() override { windowShowPlayerInLobby(); }
    void placeLobbyForSetUp() override { windowPlaceLobbyForSetUp(); }

    void showNewLevelBox(const std::string& text) override
    {
        platform::messageBox(text, "New Level", platform::Buttons::Ok);
    }

    void runTimeAccelerator(Game& g) override { windowRunTimeAccelerator(g); }

    // Greys out both the start and the lobby commands and hides the tactic slider; nothing here
    // switches them back on.
    void leaveTournamentControls() override
    {
        if (!Form1) return;
        Form1->TournamentStart1.setEnabled(false);
        Form1->ShowTournamentLobby1.setEnabled(false);
        Form1->TrackBar2.hide();
    }

    void restoreBaseWindow(const char* caption) override
    {
        // Cleared before the form check, so the lower band returns to its base position even
        // without a window.
        layoutOffsetLow = 0;
        if (!Form1) return;
        Form1->setCaption(caption);
        Form1->setWidth(800);
        Form1->setHeight(592);
        // Centres the window once its size is set: a 1024 x 768 screen puts it at 112, 84. The
        // height is reckoned as 600, though the form is 592 high.
        moveWindowTo((screenWidth() - 800) / 2, (screenHeight() - 600) / 2);
    }

    void showStartScreen() override
    {
        // With no form to draw on, only the flag is set to record that the start screen stands in
        // for the table.
        if (Form1) game.drawStartScreen();
        else startScreenShown = 1;
    }

    std::time_t calendarSeconds() override { return platform::calendarSeconds(); }
};

}  // namespace

void installWindowTournament()
{
    // Static, because the tournament side is handed its address and uses it after this function
    // returns.
    static WindowTournament window;
    installTournamentWindow(&window);
}
