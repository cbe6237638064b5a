// The window as the table's view: each operation the rules send up is drawn,
// played or asked by the window's own code.
#include "presentation/window_table_view.h"

#include "engine/game.h"
#include "engine/table/table_view.h"
#include "presentation/pause_and_sound.h"
#include "presentation/screen_output.h"
#include "presentation/window_access.h"
#include "tournament/tournament_layer.h"

namespace {

// Holds no state of its own: drawing goes to the global game object's window methods, the slider
// calls to window_access, and sound and the question box to free functions. One object can
// therefore serve every start of the window unit.
class WindowTableView final : public TableView {
public:
    void drawImage(int type, int x, int y, int param) override { game.windowDrawImage(type, x, y, param); }
    void eraseRect(int top, int bottom, int left, int right) override
    {
        game.windowEraseRect(top, bottom, left, right);
    }
    void drawNumber(int value, int type, int x, int y, int step) override
    {
        // Not a pure drawing call: the all-in cell of the action labels also sets allInHappened.
        game.windowDrawNumber(value, type, x, y, step);
    }
    void drawText(int x, int y, const char* text, int colour, int size, int font) override
    {
        game.windowDrawText(x, y, text, colour, size, font);
    }
    void drawCardText(int suit, int rank, int x, int y, int row) override
    {
        game.windowDrawCardText(suit, rank, x, y, row);
    }
    void repaint() override { game.windowRepaint(); }
    void drawTable() override { game.windowDrawTable(); }
    void drawSeatPanel(int seat) override { game.windowDrawSeatPanel(seat); }
    void drawSeatBetChips(int x, int y, int seatCode) override { game.windowDrawSeatBetChips(x, y, seatCode); }
    void drawWinnings() override { game.windowDrawWinnings(); }
    void drawBlindSelector(int colour) override { game.windowDrawBlindSelector(colour); }
    void drawTableMoney(int unused) override { game.windowDrawTableMoney(unused); }
    void pause(std::uint32_t ticks, int marker) override { game.windowPause(ticks, marker); }

    // The result goes back to the caller unchanged, as with okCancelBox and raisePanelClick.
    int playSound(Sound s) override { return playSoundFile(s); }
    int okCancelBox(const char* text, const char* caption) override { return windowOkCancelBox(text, caption); }
    int screenWidth() override { return windowScreenWidth(); }

    // Without a main window this reads false, and the slider setters below do nothing.
    bool betSliderShown() override { return windowBetSliderShown(); }
    void setBetSliderRange(int minimum, int maximum) override { windowSetBetSliderRange(minimum, maximum); }
    void setBetSliderPosition(int position) override { windowSetBetSliderPosition(position); }
    void parkBetSlider() override { windowParkBetSlider(); }
    void placeTacticSlider(int left, int top) override { windowPlaceTacticSlider(left, top); }

    int raisePanelClick(int state, int x, int p) override { return game.windowRaisePanelClick(state, x, p); }
    void trimLineUp() override { game.windowTrimLineUp(); }
};

}  // namespace

// Installs both the view and the tournament layer, so a caller needs no second call for the hooks.
void installWindowTableView()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // installed pointer stays valid and later calls install the same object.
    static WindowTableView view;
    installTableView(&view);
    installTournamentLayer();
}
