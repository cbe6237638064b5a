// The table's operations that reach the screen, each handed to the installed
// view; without one the table runs headless.
#include "engine/table/table_view.h"

#include "engine/game.h"
#include "engine/globals.h"

namespace {

// Not owned: nothing here deletes the view, so whoever installs it must keep it alive until
// another view or nullptr takes its place.
TableView* installedView = nullptr;

// The width of the 800 x 592 base window's screen, taken while headless.
constexpr int kHeadlessScreenWidth = 800;

}  // namespace

void installTableView(TableView* view) { installedView = view; }
TableView* tableView() { return installedView; }

// A drawing call made while headless is dropped, not queued, so a view installed later shows
// nothing of it until the rules draw again.
void Game::drawImage(int type, int x, int y, int param)
{
    if (installedView) installedView->drawImage(type, x, y, param);
}

void Game::eraseRect(int top, int bottom, int left, int right)
{
    if (installedView) installedView->eraseRect(top, bottom, left, right);
}

void Game::drawNumber(int value, int type, int x, int y, int step)
{
    if (installedView) installedView->drawNumber(value, type, x, y, step);
}

void Game::drawText(int x, int y, const char* text, int colour, int size, int font)
{
    if (installedView) installedView->drawText(x, y, text, colour, size, font);
}

void Game::drawCardText(int suit, int rank, int x, int y, int row)
{
    if (installedView) installedView->drawCardText(suit, rank, x, y, row);
}

void Game::repaint()
{
    if (installedView) installedView->repaint();
}

void Game::drawTable()
{
    if (installedView) installedView->drawTable();
}

void Game::drawSeatPanel(int seat)
{
    if (installedView) installedView->drawSeatPanel(seat);
}

void Game::drawSeatBetChips(int x, int y, int seatCode)
{
    if (installedView) installedView->drawSeatBetChips(x, y, seatCode);
}

void Game::drawWinnings()
{
    if (installedView) installedView->drawWinnings();
}

void Game::drawBlindSelector(int colour)
{
    if (installedView) installedView->drawBlindSelector(colour);
}

void Game::drawTableMoney(int unused)
{
    if (installedView) installedView->drawTableMoney(unused);
}

// Headless this returns at once, so the rules run through their pauses without waiting.
void Game::pause(std::uint32_t ticks, int marker)
{
    if (installedView) installedView->pause(ticks, marker);
}

int Game::raisePanelClick(int state, int x, int p)
{
    return installedView ? installedView->raisePanelClick(state, x, p) : 0;
}

void Game::trimLineUp()
{
    if (installedView) installedView->trimLineUp();
}

// The sound switch is tested first: with sound off, soundResult keeps the value of the last
// attempt, while with sound on and no view it becomes 0.
void playSound(Sound s)
{
    if (soundOn != 1) return;
    // Headless, no sound device: nothing plays.
    soundResult = installedView ? installedView->playSound(s) : 0;
}

// The limit is inclusive: n = 2 plays BetSmall, n = 3 plays BetBig.
void Game::playBetSound(int n)
{
    if (soundOn == 1) playSound(n >= 3 ? Sound::BetBig : Sound::BetSmall);
}

// Headless nobody can answer, so 0 comes back at once without a box.
int okCancelBox(const char* text, const char* caption)
{
    return installedView ? installedView->okCancelBox(text, caption) : 0;
}

// The headless 800 lies below window_controls::kWideScreen (899), so a table without a view does
// not count as a wide screen.
int screenWidth() { return installedView ? installedView->screenWidth() : kHeadlessScreenWidth; }

// The null test must come first, since && then skips the call when no view is installed.
bool betSliderShown() { return installedView && installedView->betSliderShown(); }

// The range is not remembered here: one set while headless is lost and must be set again once a
// view is installed.
void setBetSliderRange(int minimum, int maximum)
{
    if (installedView) installedView->setBetSliderRange(minimum, maximum);
}

void setBetSliderPosition(int position)
{
    if (installedView) installedView->setBetSliderPosition(position);
}

void parkBetSlider()
{
    if (installedView) installedView->parkBetSlider();
}

void placeTacticSlider(int left, int top)
{
    if (installedView) installedView->placeTacticSlider(left, top);
}
