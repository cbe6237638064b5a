// Renders a seeded mid-hand ten-seat table into PNG files, once in the
// 800 x 592 base window and once in the 1000 x 750 large window, for looking
// at the table as a player sees it.
//
//   tablesnap [output-folder] [seed]
//
// Run it in the folder that holds the game's pictures (the run folder).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "presentation/repaint.h"
#include "presentation/start_up.h"
#include "presentation/table_layout.h"
#include "presentation/window_state.h"
#include "sdimain.h"
#include "support/table_builder.h"

namespace {

struct Shot {
    const char* file;
    int width;
    int height;
    TableLayout layout;
};

constexpr Shot kShots[] = {
    {"table_800x592.png", 800, 592, {0, 0, 0, 185}},
    {"table_1000x750.png", 1000, 750, {100, 70, 145, 185}},
};

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 7u;

    platform::startApplication(argc, argv);
    // As the game's start does: the window's globals and the table view that
    // lets the table draw at all.
    initStaticData();
    platform::hooks().injectTicks(0, 1000);  // pauses end at once
    platform::hooks().injectScreenSize(1280, 1024);

    int failures = 0;
    for (const Shot& shot : kShots) {
        TForm1 form;
        // The window's start-up runs at its first showing; then the table
        // takes the place of the start screen, as when play starts.
        form.show();
        platform::processEvents();
        form.Edit1.hide();
        form.RadioButton1.hide();
        form.RadioButton2.hide();
        form.Label58.hide();
        form.setMenu(&form.MainMenu1);
        form.setBounds(0, 0, shot.width, shot.height);
        table::midHand(seed);
        applyLayout(shot.layout);
        layoutFormWidth = lastFormWidth = shot.width;
        layoutFormHeight = lastFormHeight = shot.height;
        // The table's own controls, as the game shows them once play starts.
        form.TrackBar2.setLeft(shot.layout.offX + 450);
        form.TrackBar2.setTop(shot.layout.offY + 183);
        form.TrackBar2.show();
        platform::Button* const blindButtons[4] = {&form.Stak1, &form.Stak2, &form.Stak3, &form.Stak4};
        for (int k = 0; k < 4; ++k) {
            blindButtons[k]->setTop(shot.layout.offY + 320);
            blindButtons[k]->setLeft(shot.layout.offX + 450 + 35 * k);
            blindButtons[k]->show();
        }
        platform::processEvents();
        platform::runHandler([] { paintWindow(); });
        form.pushToScreen();
        const std::string path = folder + "/" + shot.file;
        if (platform::simulate::grabForm(form, path)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "tablesnap: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
