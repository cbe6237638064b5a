// The bet slider's change handling and the four big-blind buttons.
#include "presentation/bet_slider.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/raise_panel.h"
#include "presentation/slider_rounding.h"
#include "presentation/window_access.h"
#include "sdimain.h"

// spriteFrame doubles as the flag that makes betSliderMoved return at once, so it must be set
// before the position changes. Afterwards it is 1, whatever it was before.
void moveBetSliderQuietly(int position)
{
    spriteFrame = kQuietSliderMode;
    setBetSliderPosition(position);
    spriteFrame = 1;
}

int roundedBetSliderAmount()
{
    return roundedSliderAmount(betSliderMinimum(), betSliderMaximum(), betSliderPosition(), game.bigBlind);
}

void betSliderMoved()
{
    if (spriteFrame == kQuietSliderMode) return;
    const int amount = roundedBetSliderAmount();
    game.drawImage(picture::kAmountBox, 337, 324, 0);
    if (betSliderShown()) writeAmountBoxValue(amount);
    tableUpdateState = 1;
    // By now the amount is redrawn and tableUpdateState set; only the clicks below are held back
    // during a deal.
    if (game.lastComputerAction == kDealBeingDrawn) return;
    if (game.handState == kPreflopClicked) game.endPreflop();
    // Separate tests, not an else chain: each reads handState as the calls before it left it, so a
    // state changed by endPreflop decides which click follows.
    if (game.handState < kRaisePanelPreflop && betSliderShown()) game.humanActionClick(180, 270);
    if (game.handState >= kRaisePanelPreflop && betSliderShown()) game.raisePanelClick(game.handState, 180, 270);
}

void chooseBigBlind(int value)
{
    setBetSliderMinimum(value);
    // Only a position below the new minimum moves: with 40 chosen, 30 becomes 40 and 150 stays.
    if (betSliderPosition() < value) setBetSliderPosition(value);
    game.bigBlind = value;
    game.drawBlindSelector(13);
    if (betSliderShown()) game.drawImage(picture::kBetPanel, 151, 176, 0);
}

// Before Form1 exists the limits read as 0 and setting the minimum does nothing.
int betSliderMinimum() { return Form1 ? Form1->TrackBar1.minimum() : 0; }
int betSliderMaximum() { return Form1 ? Form1->TrackBar1.maximum() : 0; }
void setBetSliderMinimum(int minimum)
{
    if (Form1) Form1->TrackBar1.setMinimum(minimum);
}

void TForm1::setUpBetControls()
{
    TrackBar1.OnChange = [this] { TrackBar1Change(); };
    Stak1.OnClick = [this] { Stak1Click(); };
    Stak2.OnClick = [this] { Stak2Click(); };
    Stak3.OnClick = [this] { Stak3Click(); };
    Stak4.OnClick = [this] { Stak4Click(); };
    Bevel1.setBounds(444, 160, 150, 190);
    Bevel1.hide();
}

void TForm1::TrackBar1Change() { betSliderMoved(); }
void TForm1::Stak1Click() { chooseBigBlind(20); }
void TForm1::Stak2Click() { chooseBigBlind(40); }
void TForm1::Stak3Click() { chooseBigBlind(100); }
void TForm1::Stak4Click() { chooseBigBlind(200); }
