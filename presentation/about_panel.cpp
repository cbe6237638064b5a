// The About panel: the program's name and version over the table or a
// screen until OK is pressed.
#include <string>

#include "presentation/window_state.h"
#include "sdimain.h"

void TForm1::setUpAboutPanel()
{
    Panel3.setBounds(255, 200, 316, 230);
    // A dialog's face, not the felt of the window: the name and the notes
    // must read clearly over any screen.
    Panel3.setColour(platform::colours::buttonFace);
    Panel3.setBevels(platform::BevelCut::Raised, platform::BevelCut::None);

    platform::Font titleFont = platform::Font::pixels("Arial", 16, true);
    titleFont.colour = platform::colours::silver;
    Label39.setAutoSize(false);
    Label39.setBounds(1, 1, 314, 19);
    Label39.setColour(platform::colours::hotLight);
    Label39.setFont(titleFont);
    Label39.setCaption("  About" + std::string(61, ' '));

    Panel4.setBounds(6, 23, 303, 162);
    Panel4.setBevels(platform::BevelCut::None, platform::BevelCut::Lowered);

    ProgramIcon.setBounds(8, 8, 60, 50);

    platform::Font nameFont = platform::Font::pixels("Arial", 14, true);
    nameFont.colour = platform::colours::maroon;
    ProductName.setTransparent(true);
    ProductName.setFont(nameFont);
    ProductName.setLeft(88);
    ProductName.setTop(16);

    const platform::Font textFont = platform::Font::pixels("Arial", 13);
    Version.setTransparent(true);
    Version.setFont(textFont);
    Version.setLeft(88);
    Version.setTop(40);

    Notice.setTransparent(true);
    Notice.setFont(textFont);
    Notice.setLeft(8);
    Notice.setTop(80);

    Comments.setAutoSize(false);
    Comments.setTransparent(true);
    Comments.setWordWrap(true);
    Comments.setFont(textFont);
    Comments.setBounds(8, 104, 289, 48);

    OKButton.setBounds(126, 192, 65, 33);
    OKButton.setDefault(true);  // Enter closes the panel
    OKButton.OnClick = [this] { OKButtonClick(); };
}

void TForm1::About1Click()
{
    int left = (width() - Panel3.width()) / 2;
    int top = (height() - Panel3.height()) / 2;
    if (screenMode == 0 && startScreenShown != 1) {
        left -= 110;
        top -= 2;
    }
    Panel3.setLeft(left);
    Panel3.setTop(top);
    if (!aboutPictureLoaded_) {
        ProgramIcon.setPicture("prog_pic.bmp");
        aboutPictureLoaded_ = true;
    }
    Panel3.show();
}

void TForm1::OKButtonClick() { Panel3.hide(); }
