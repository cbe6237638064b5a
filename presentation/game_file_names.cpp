#include "presentation/game_file_names.h"

#include <algorithm>
#include <cstring>

#include "platform/dialogs.h"

std::string autosaveFileName(const char* name)
{
    return "h" + std::string(name, strnlen(name, 7)) + ".lft";
}

bool isGuestName(const char* name)
{
    return name[0] == 'G' && (name[1] == 'u' || name[1] == 'U') && (name[2] == 'e' || name[2] == 'E');
}

std::string userSaveFileName(const std::string& boxText) { return boxText.substr(0, 8) + ".mmr"; }

bool isPlainFileStem(std::string_view stem)
{
    for (const char c : stem) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

std::string_view fileStem(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

bool isPlainFileName(std::string_view fileName)
{
    const std::string_view stem = fileStem(fileName);
    const std::string_view ending = fileName.substr(std::min(stem.size() + 1, fileName.size()));
    return isPlainFileStem(stem) && isPlainFileStem(ending);
}

bool refusedFileName(const std::string& fileName)
{
    if (isPlainFileName(fileName)) return false;
    platform::messageBox("\"" + fileName + "\" cannot be used as a game file: its name may hold only letters, digits, "
                         "'_' and '-'.",
                         "Warning");
    return true;
}
