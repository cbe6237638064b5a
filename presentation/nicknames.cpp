#include "presentation/nicknames.h"

std::string nicknames[kNicknameCount];

namespace {
// Built before the entry point runs, right after the array itself.
const bool nicknamesBuilt = [] {
    for (int i = 0; i < kNicknameCount; ++i) nicknames[i] = nicknameTable[i];
    return true;
}();
}  // namespace
