// A contact sheet of the generated pictures, for looking at them: every
// picture of the list over felt (where it is see-through), with its name.
#pragma once

#include <string>

namespace assets {

bool writeContactSheet(const std::string& folder, const std::string& pngPath);

}  // namespace assets
