#include "presentation/window_access.h"

#include "platform/form.h"
#include "presentation/window_state.h"
#include "sdimain.h"

namespace {

int& headlessWidth = windowGlobals.headlessWidth;
int& headlessHeight = windowGlobals.headlessHeight;

}  // namespace

void setHeadlessWindowSize(int width, int height)
{
    headlessWidth = width;
    headlessHeight = height;
}

int windowScreenWidth() { return platform::Form::screenWidth(); }
int screenHeight() { return platform::Form::screenHeight(); }
int windowWidth() { return Form1 ? Form1->width() : headlessWidth; }
int windowHeight() { return Form1 ? Form1->height() : headlessHeight; }

bool windowBetSliderShown() { return Form1 && Form1->TrackBar1.visible(); }
int betSliderPosition() { return Form1 ? Form1->TrackBar1.position() : 0; }

void windowSetBetSliderRange(int minimum, int maximum)
{
    if (Form1) Form1->TrackBar1.setRange(minimum, maximum);
}

void windowSetBetSliderPosition(int position)
{
    if (Form1) Form1->TrackBar1.setPosition(position);
}

void showBetSlider(int left, int top)
{
    if (!Form1) return;
    Form1->TrackBar1.setTop(top);
    Form1->TrackBar1.setLeft(left);
    Form1->TrackBar1.show();
}

void windowParkBetSlider()
{
    if (!Form1) return;
    // Only the top changes; showBetSlider sets both coordinates again before the slider is seen.
    Form1->TrackBar1.setTop(Form1->height() - 25);
    Form1->TrackBar1.hide();
}

void windowPlaceTacticSlider(int left, int top)
{
    if (!Form1) return;
    Form1->TrackBar2.setTop(top);
    Form1->TrackBar2.setLeft(left);
}

void moveWindowTo(int left, int top)
{
    if (!Form1) return;
    Form1->setLeft(left);
    Form1->setTop(top);
}

void moveOverlayPanels(int dx, int dy)
{
    if (!Form1) return;
    for (platform::Panel* p : {&Form1->Panel1, &Form1->Panel6, &Form1->Panel7, &Form1->Panel3}) {
        // Moves are relative to where each panel stands, so repeating a call shifts the panels
        // again.
        p->setLeft(p->left() + dx);
        p->setTop(p->top() + dy + (p == &Form1->Panel3 ? 20 : 0));
    }
}

void placeBlindButtons(int left, int top)
{
    if (!Form1) return;
    platform::Button* const buttons[4] = {&Form1->Stak1, &Form1->Stak2, &Form1->Stak3, &Form1->Stak4};
    for (int k = 0; k < 4; ++k) {
        buttons[k]->setTop(top);
        // From left 450 the buttons stand at 450, 485, 520 and 555.
        buttons[k]->setLeft(left + 35 * k);
    }
}
