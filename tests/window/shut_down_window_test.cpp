#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "window_session.h"

namespace {

int draws(const std::string& picture)
{
    int n = 0;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw))
        if (e.name == picture) ++n;
    return n;
}

int pauses() { return static_cast<int>(platform::hooks().entries(platform::LogKind::Pause).size()); }

// Takes away the autosave a test's shut-down may have written.
struct AutosaveCleanup {
    explicit AutosaveCleanup(const char* file) : name(file) {}
    ~AutosaveCleanup() { std::remove(name); }
    const char* name;
};

std::string fileText(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

TEST(ShutDown, ClosingTheStartScreenShowsNoClosingPicture)
{
    WindowSession s(1);
    platform::hooks().clearLog();
    s.form().close();
    EXPECT_EQ(draws("knp11e.bmp"), 0);
    EXPECT_EQ(pauses(), 0);
}

TEST(ShutDown, QuitAreaOfTheStartScreenEndsAtOnce)
{
    WindowSession s(1);
    platform::hooks().clearLog();
    s.click(600, 450);
    EXPECT_EQ(draws("knp11e.bmp"), 0);
    EXPECT_EQ(pauses(), 0);
}

TEST(ShutDown, GuestSeesTheClosingPictureForOnePause)
{
    WindowSession s(2);
    s.play();
    platform::hooks().clearLog();
    s.key("F10");
    EXPECT_EQ(draws("knp11e.bmp"), 1);
    EXPECT_EQ(pauses(), 1);
    EXPECT_FALSE(s.form().TrackBar1.visible());
    EXPECT_FALSE(s.form().TrackBar2.visible());
    EXPECT_EQ(tableScreenIdle, 1);
}

TEST(ShutDown, PlayerWithANameWaitsTwiceForTheAutosave)
{
    AutosaveCleanup cleanup("hWillemi.lft");
    WindowSession s(3);
    s.form().Edit1.setText("Willemina");
    s.play();
    platform::hooks().clearLog();
    s.form().close();
    EXPECT_EQ(draws("knp11e.bmp"), 1);
    EXPECT_EQ(pauses(), 2);
}

TEST(ShutDown, QuittingRightAfterAHandWasSettledDoesNotWait)
{
    AutosaveCleanup cleanup("hTheodor.lft");
    WindowSession s(4);
    s.form().Edit1.setText("Theodora");
    s.play();
    s.clickTable(200, 365);  // fold
    ASSERT_EQ(skipDelays, 1);
    platform::hooks().clearLog();
    s.key("F10");
    EXPECT_EQ(draws("knp11e.bmp"), 1);
    EXPECT_EQ(pauses(), 0);
}

// Taking the window down drops its menu bar, which resizes the client area.
// A resize that runs long lets the window handle what is waiting, a repaint
// among it; none of the window's handlers may run on a half-destroyed form.
TEST(ShutDown, DestroyingTheWindowRunsNoneOfItsHandlers)
{
    int paintsWhileGoing = 0;
    bool going = false;
    {
        std::optional<WindowSession> s(std::in_place, 5);
        s->play();
        TForm1& f = s->form();
        f.OnPaint = [&] { if (going) ++paintsWhileGoing; };
        f.OnResize = [&] { if (going) std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
        f.invalidate();
        going = true;
        s.reset();
    }
    EXPECT_EQ(paintsWhileGoing, 0);
}

// The game file holds one table, not a tournament: quitting during one
// writes no autosave, closing or by the menu, and the player's last
// single-table autosave stays as it was.
TEST(ShutDown, QuittingATournamentKeepsTheLastAutosave)
{
    for (bool byMenu : {false, true}) {
        AutosaveCleanup cleanup("hAugusti.lft");
        WindowSession s(5);
        s.form().Edit1.setText("Augustina");
        s.play();
        {
            std::ofstream previous("hAugusti.lft", std::ios::binary);
            previous << "an earlier game";
        }
        s.form().T30_3.click();
        s.idle();
        ASSERT_EQ(tournamentMode, 1);
        platform::hooks().clearLog();
        if (byMenu) s.key("F10");
        else s.form().close();
        EXPECT_EQ(fileText("hAugusti.lft"), "an earlier game") << (byMenu ? "quit command" : "window closed");
        EXPECT_EQ(draws("knp11e.bmp"), 1);
    }
}
