// The Game menu's Save and Restore commands and their two small file-name
// panels. Neither command is available in a tournament.
#include <initializer_list>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "presentation/game_file_names.h"
#include "presentation/line_up.h"
#include "presentation/window_state.h"
#include "sdimain.h"

namespace {

struct PanelParts {
    platform::Panel& panel;
    platform::Label& prompt;
    platform::Label& hint;
    platform::Edit& name;
    platform::Button& action;
    platform::Button& cancel;
    int top;
    int actionX, actionWidth;
    int cancelX, cancelWidth;
};

void layOut(const PanelParts& p)
{
    p.panel.setBounds(308, p.top, 225, 73);
    // A dialog's face, as the About panel has: maroon text must not stand
    // on the felt.
    p.panel.setColour(platform::colours::buttonFace);
    p.panel.setBevels(platform::BevelCut::Raised, platform::BevelCut::None, true);
    p.panel.setBorderWidth(8);
    p.panel.hide();

    platform::Font text = platform::Font::pixels("Times New Roman", 12);
    text.colour = platform::colours::maroon;
    p.prompt.setFont(text);
    p.prompt.setLeft(10);
    p.prompt.setTop(8);
    p.hint.setFont(text);
    p.hint.setLeft(22);
    p.hint.setTop(22);

    const platform::Font controls = platform::Font::pixels("Times New Roman", 13);
    p.name.setFont(controls);
    p.name.setBounds(131, 5, 85, 23);
    p.action.setFont(controls);
    p.action.setBounds(p.actionX, 44, p.actionWidth, 23);
    p.cancel.setFont(controls);
    p.cancel.setBounds(p.cancelX, 44, p.cancelWidth, 23);
}

// Refused in a tournament; otherwise shown unless the start screen or either
// panel is up. Centred in a wide window that has not moved it there yet.
void openPanel(TForm1& form, platform::Panel& panel, const char* refusal)
{
    if (tournamentMode) {
        platform::messageBox(refusal, "Notice");
        return;
    }
    if (startScreenShown == 1 || form.Panel6.visible() || form.Panel7.visible()) return;
    if (form.width() > 840 && panel.left() < 180) {
        panel.setLeft((form.width() - panel.width()) / 2);
        panel.setTop((form.height() - panel.height()) / 2);
    }
    panel.show();
}

// The controls of the screen the restored game was saved on: the options
// page without the table's sliders and buttons, a help page, or the table
// with them.
void showRestoredScreen(TForm1& form)
{
    if (screenMode == 5) {
        form.Setup1Click();
        return;
    }
    if (screenMode >= 1 && screenMode <= 4) {
        form.lst_hlp(screenMode);
        return;
    }
    form.Panel1.hide();
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &form.TrackBar2, &form.Stak1, &form.Stak2, &form.Stak3, &form.Stak4})
        c->show();
}

}  // namespace

void TForm1::setUpGameFilePanels()
{
    layOut({Panel6, Label43, Label44, Edit4, Button5, Button7, 227, 23, 77, 125, 79});
    layOut({Panel7, Label42, Label45, Edit3, Button6, Button8, 228, 26, 80, 118, 80});
    // The file-name boxes share the name box's change event, which reads
    // only the name box.
    Edit3.OnChange = [this] { Edit1Change(); };
    Edit4.OnChange = [this] { Edit1Change(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Button8.OnClick = [this] { Button8Click(); };
}

void TForm1::Save1Click()
{
    openPanel(*this, Panel7, "Save option isn't available in tournaments. Play tournaments without pauses.");
}

void TForm1::Restore1Click()
{
    openPanel(*this, Panel6, "Restore option isn't available in tournaments. Play tournaments without pauses.");
}

void TForm1::Button6Click()
{
    const std::string name = userSaveFileName(Edit3.text());
    Panel7.hide();
    game.saveGame(name.c_str());
}

void TForm1::Button5Click()
{
    const std::string name = userSaveFileName(Edit4.text());
    Panel6.hide();
    // A name with no file behind it is told ("File don't exist"), so a
    // mistyped name does not pass for a restore.
    if (game.restoreGame(name.c_str())) {
        // Seats 0..6 sit down with the default line-up whatever the file
        // held for them; seats 7 and 8 keep the file's profiles.
        for (int s = 0; s < 7; ++s) {
            const ProfileEntry& p = defaultLineupTable[s];
            game.seatProfiles[s].assign(p.bluff, p.aggression, p.looseness, p.name);
        }
        matchSelectionToSeats(game);
        showRestoredScreen(*this);
    }
    game.repaint();
}

void TForm1::Button7Click() { Panel6.hide(); }

void TForm1::Button8Click() { Panel7.hide(); }
