#include "sdimain.h"

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/lobby_panel.h"
#include "presentation/window_state.h"

TForm1* Form1 = nullptr;

namespace {

constexpr platform::Colour kFeltGreen = platform::colours::green;

}  // namespace

TForm1::TForm1()
{
    Form1 = this;
    setCaption("Quorvel Texas Holdem Poker");
    setColour(kFeltGreen);
    setBounds(left(), top(), 800, 592);
    // Smaller, the window would cut off the human's cards, his stack and
    // the controls of the base layout.
    setMinimumSize(800, 592);

    OnPaint = [this] { FormPaint(); };
    OnResize = [this] { FormResize(); };

    TrackBar1.setBounds(193, 567, 200, 24);
    // Its range runs to thousands of chips: a tick per chip would paint a
    // solid bar over the quick amounts the table writes under the groove.
    TrackBar1.setTickMarks(false);
    // The "x8" button ends just left of the slider: keep the handle clear of
    // it at the minimum (and of "Pot" at the maximum).
    TrackBar1.setHandleInset(8);
    TrackBar1.hide();

    TrackBar2.setBounds(450, 183, 100, 12);
    TrackBar2.setRange(0, 10);
    TrackBar2.setTickFrequency(1);
    TrackBar2.setPosition(4);
    TrackBar2.OnChange = [this] { TrackBarChange(); };
    TrackBar2.hide();

    platform::Button* const blindButtons[4] = {&Stak1, &Stak2, &Stak3, &Stak4};
    for (int k = 0; k < 4; ++k) {
        blindButtons[k]->setBounds(450 + 35 * k, 320, 33, 21);
        blindButtons[k]->hide();
    }
    for (platform::Panel* p : {&Panel1, &Panel3, &Panel6, &Panel7}) p->hide();

    setUpPlayableControls();
    setUpLobby();

    betPanelRepaintState = 75;
    betControlsLocked = kBetControlsLocked;
}

TForm1::~TForm1()
{
    // The members go before the form does; dropping the menu bar among them
    // resizes the client area and may let waiting events through. Nothing of
    // the game may run on a window that is being taken down.
    OnActivate = nullptr;
    OnClose = nullptr;
    OnMouseDown = nullptr;
    OnPaint = nullptr;
    OnResize = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

// The slider forwards its position so the opponents can be played without a
// window too.
void TForm1::TrackBarChange()
{
    tacticPosition = TrackBar2.position();
    game.applyTactic(tacticPosition);
}
