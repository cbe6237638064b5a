// The help panel: its four pages, their see-also links, and closing it back
// to the table or the start screen.
#include "presentation/help_texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/game.h"
#include "engine/globals.h"
#include "presentation/window_state.h"
#include "sdimain.h"

namespace {

constexpr int kHelpPages = 4;
constexpr int kHelpPanelWidth = 819;

// The page each link leads to, by the page shown (1..4).
constexpr int kLinkTargets[3][kHelpPages] = {
    {2, 1, 1, 1},  // Label2
    {4, 4, 2, 2},  // Label3
    {3, 3, 4, 3},  // Label4
};

platform::Font helpFont(const char* face, int pixels, platform::Colour colour)
{
    platform::Font f = platform::Font::pixels(face, pixels, true);
    f.colour = colour;
    return f;
}

}  // namespace

std::array<platform::Label*, 23> TForm1::helpLines()
{
    return {
        &Label1,  &Label6,  &Label7,  &Label8,  &Label9,  &Label10, &Label11, &Label12,
        &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20,
        &Label21, &Label22, &Label23, &Label24, &Label25, &Label26, &Label27,
    };
}

void TForm1::setUpHelpPanel()
{
    Panel1.setBounds(1, 1, kHelpPanelWidth, 519);
    Panel1.setColour(platform::colours::cream);
    Panel1.setBevels(platform::BevelCut::Lowered, platform::BevelCut::Raised, true);

    // Sized by its text, so that the longest title is not cut.
    Label5.setTransparent(true);
    Label5.setLeft(216);
    Label5.setTop(10);
    Label5.setFont(helpFont("Times New Roman", 21, platform::colours::maroon));

    const platform::Font lineFont = helpFont("Times New Roman", 16, platform::colours::maroon);
    const std::array<platform::Label*, 23> lines = helpLines();
    for (int i = 0; i < 23; ++i) {
        lines[i]->setTransparent(true);
        lines[i]->setFont(lineFont);
        // Until a page places them, the lines stand 20 pixels apart.
        lines[i]->setLeft(64);
        lines[i]->setTop(59 + 20 * i);
    }

    Label28.setTransparent(true);
    Label28.setFont(lineFont);
    Label28.setLeft(83);
    Label28.setTop(453);

    platform::Font linkFont = helpFont("Georgia", 13, platform::colours::red);
    linkFont.italic = true;
    linkFont.underline = true;
    platform::Label* const links[3] = {&Label2, &Label3, &Label4};
    const int linkAt[3][2] = {{154, 455}, {153, 471}, {153, 488}};
    for (int k = 0; k < 3; ++k) {
        links[k]->setTransparent(true);
        links[k]->setFont(linkFont);
        links[k]->setLeft(linkAt[k][0]);
        links[k]->setTop(linkAt[k][1]);
        links[k]->setHandCursor(true);
    }
    Label2.OnClick = [this] { Label2Click(); };
    Label3.OnClick = [this] { Label3Click(); };
    Label4.OnClick = [this] { Label4Click(); };

    Image1.setBounds(605, 432, 180, 86);
    Image1.setHandCursor(true);
    Image1.OnClick = [this] { Image1Click(); };
}

void TForm1::lst_hlp(int page)
{
    if (page < 1 || page > kHelpPages) return;
    if (width() > 840 && Panel1.left() < 20) {
        Panel1.setLeft((screenWidth() - 800) / 2 - left());
        Panel1.setTop((screenHeight() - 600) / 2 - top());
    }
    if (TrackBar1.visible()) {
        TrackBar1.hide();
        suppressReopen = 0;
        TrackBar1.setTop(height() - 25);
    }
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Stak1, &Stak2, &Stak3, &Stak4, &TrackBar2, &Edit1, &RadioButton1, &RadioButton2})
        c->hide();
    screenMode = page;

    const HelpPage& p = helpPages[page - 1];
    const std::array<platform::Label*, 23> lines = helpLines();
    for (int i = 0; i < 23; ++i) {
        if (i < p.placedLines) lines[i]->setTop(p.tops[i]);
        lines[i]->setCaption(p.lines[i]);
    }
    Label2.setCaption(p.links[0]);
    Label3.setCaption(p.links[1]);
    Label4.setCaption(p.links[2]);
    Label5.setCaption(p.title);
    // The picture comes from the run folder; a missing one ends the command
    // with the library's message before the panel shows.
    if (!helpPictureLoaded_) {
        Image1.setPicture("hlp_back.bmp");
        helpPictureLoaded_ = true;
    }
    fitHelpPanel();
    Panel1.show();
}

// The panel is a little wider than the base window's client area: there it
// takes the whole width, and in any window it stands wholly inside.
void TForm1::fitHelpPanel()
{
    const int roomWidth = clientWidth(), roomHeight = clientHeight();
    Panel1.setWidth(std::min(kHelpPanelWidth, roomWidth));
    Panel1.setLeft(std::clamp(Panel1.left(), 0, roomWidth - Panel1.width()));
    Panel1.setTop(std::clamp(Panel1.top(), 0, std::max(0, roomHeight - Panel1.height())));
}

void TForm1::RulesofthegamePoker1Click() { lst_hlp(1); }
void TForm1::Pokerhandranking1Click() { lst_hlp(2); }
void TForm1::TexasandOmahafeatures1Click() { lst_hlp(3); }
void TForm1::StrategyforPoker1Click() { lst_hlp(4); }
void TForm1::MenuItem141Click() { lst_hlp(1); }
void TForm1::MenuItem143Click() { lst_hlp(4); }
void TForm1::FileNew1Execute() { }

void TForm1::followLink(int link)
{
    if (screenMode < 1 || screenMode > kHelpPages) return;
    lst_hlp(kLinkTargets[link][screenMode - 1]);
}

void TForm1::Label2Click() { followLink(0); }
void TForm1::Label3Click() { followLink(1); }
void TForm1::Label4Click() { followLink(2); }

void TForm1::Image1Click()
{
    screenMode = 0;
    Panel1.hide();
    if (startScreenShown == 1) {
        Edit1.show();
        RadioButton1.show();
        RadioButton2.show();
    }
    if (gameKind > 2) return;
    game.drawText(450, 168, "Tactic", 7, -5, 2);
    game.drawText(450, 195, "Tide        Agressive", 7, -5, 2);
    TrackBar2.show();
    if (tournamentMode) return;
    for (platform::Button* b : {&Stak1, &Stak2, &Stak3, &Stak4}) b->show();
    game.drawBlindSelector(13);
    // Hiding the panel brings a repaint: the table, or the start screen,
    // which hides the table's controls again.
}
