// Saving the running game into a game file and restoring one. A save never
// destroys the previous good file, and a file that does not hold a whole
// game leaves the running game exactly as it was.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/game.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "presentation/game_file.h"
#include "presentation/game_file_names.h"

bool Game::saveGame(const char* fileName)
{
    const std::string name = fileName;
    if (refusedFileName(name)) return false;
    const std::string text = game_file::write(*this, game_file::liveGlobals());
    errno = 0;
    if (platform::replaceFile(name, text)) return true;
    const int error = errno;
    std::string reason = error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string();
    platform::messageBox("The game could not be saved in \"" + name + "\"" + reason +
                             ". A file of that name saved before is kept as it was.",
                         "Warning");
    return false;
}

namespace {

// The whole file, or an empty result and the reason.
std::string readWhole(std::FILE* f, std::string& problem)
{
    std::string text;
    char buf[16384];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, n);
        if (text.size() > game_file::kMaxFileBytes) {
            problem = "the file is far larger than a saved game";
            return {};
        }
    }
    if (std::ferror(f)) problem = "the file cannot be read";
    return text;
}

}  // namespace

bool Game::restoreGame(const char* fileName)
{
    const std::string name = fileName;
    if (refusedFileName(name)) return false;
    // Opened for reading and writing, as a file the game may save over.
    errno = 0;
    std::FILE* f = platform::openFile(name, "r+");
    if (!f) {
        const int error = errno;
        if (!platform::fileExists(name)) {
            platform::messageBox("File don't exist", "Not found");
            return false;
        }
        // It is there but cannot be opened: say why rather than that it
        // does not exist.
        const std::string reason = error != 0 ? std::strerror(error) : "it cannot be opened";
        platform::messageBox("The game in \"" + name + "\" cannot be restored: the file cannot be opened for "
                             "reading and writing (" + reason + ").",
                             "Warning");
        return false;
    }
    std::string problem;
    const std::string text = readWhole(f, problem);
    std::fclose(f);

    game_file::FileGlobals globals = game_file::liveGlobals();
    if (problem.empty()) problem = game_file::read(text, *this, globals);
    if (!problem.empty()) {
        platform::messageBox("The game in \"" + name + "\" cannot be restored: " + problem + ".",
                             "Warning");
        return false;
    }
    game_file::commitGlobals(globals);
    return true;
}
