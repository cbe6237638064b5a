#pragma once
// Every benchmark starts in the game's run folder, wherever it was started
// from: the pictures and sounds are opened by bare name, as the game opens
// them. Including this header is enough.
#include <filesystem>

namespace bench_support {

inline bool enterRunFolder()
{
    namespace fs = std::filesystem;
    if (fs::exists("fon.bmp")) return true;
    // build/bench/<benchmark> beside build/run.
    const fs::path run = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "run";
    if (!fs::exists(run / "fon.bmp")) return false;
    fs::current_path(run);
    return true;
}

inline const bool inRunFolder = enterRunFolder();

}  // namespace bench_support
