// Screenshots of what a player sees in a window of the given outer size:
// the table in the middle of a hand and at its end with winnings (single
// table and tournament), the options screen, every help page and the lobby of every
// tournament kind (at its start, and with every entrant showing all the
// chips of the field), one PNG file each.
//
//   screensnap output-folder width height
//
// Run it in the folder that holds the game's pictures (the run folder).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/test_hooks.h"
#include "window_scenes.h"

namespace {

int failures = 0;

void snap(int width, int height, const std::string& path, const std::function<void(WindowSession&)>& show)
{
    // A window narrower than the large one stands on a narrow screen.
    const bool narrow = width < 1000;
    WindowSession s(5, narrow ? 800 : 1920, narrow ? 600 : 1200);
    s.play();
    scenes::sizeWindow(s, width, height);
    show(s);
    s.form().pushToScreen();
    if (platform::simulate::grabForm(s.form(), path)) {
        std::printf("%s\n", path.c_str());
    } else {
        std::fprintf(stderr, "screensnap: cannot write %s\n", path.c_str());
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: screensnap output-folder width height\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    const std::string size = "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";

    for (const bool tournament : {false, true}) {
        const std::string table = folder + (tournament ? "/tournament_table" : "/table");
        snap(width, height, table + size, [tournament](WindowSession& s) { scenes::showTable(s, 5, tournament); });
        snap(width, height, table + "_won" + size, [tournament](WindowSession& s) {
            scenes::showTable(s, 5, tournament);
            scenes::showWinnings(s);
        });
    }
    snap(width, height, folder + "/options" + size, [](WindowSession& s) { scenes::showOptions(s); });
    for (int page = 1; page <= 4; ++page)
        snap(width, height, folder + "/help" + std::to_string(page) + size,
             [page](WindowSession& s) { scenes::showHelpPage(s, page); });
    for (const scenes::Kind& kind : scenes::kKinds) {
        snap(width, height, folder + "/lobby_" + kind.name + size,
             [&kind](WindowSession& s) { scenes::showLobby(s, kind.shape, kind.stake); });
        // Every entrant showing the most one can hold.
        snap(width, height, folder + "/lobby_" + kind.name + "_richest" + size,
             [&kind](WindowSession& s) { scenes::showLobby(s, kind.shape, kind.fieldChips()); });
    }
    return failures == 0 ? 0 : 1;
}
