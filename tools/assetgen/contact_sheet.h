// A contact sheet of the generated pictures, for looking at them: every
// picture of the list over felt (where it is see-through), with its name.
#pragma once

#include <string>

namespace assets {

// scale enlarges every picture; only, when not empty, keeps the files whose
// names contain it.
bool writeContactSheet(const std::string& folder, const std::string& pngPath, int scale = 1,
                       const std::string& only = {});

// A table in the middle of a hand drawn from the files, to judge them together.
bool writeTableScene(const std::string& folder, const std::string& pngPath);
// The options screen drawn the same way.
bool writeOptionsScene(const std::string& folder, const std::string& pngPath);
// The start screen drawn the same way.
bool writeStartScene(const std::string& folder, const std::string& pngPath);

}  // namespace assets
