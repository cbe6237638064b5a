/*
 * Builds game file names from player text and checks finished names. The builders replace
 * characters through plainCharacters, and the check tests both sides of the last dot with the same
 * plainCharacter rule, so a built name passes it. No state is kept between calls.
 */
#include "presentation/game_file_names.h"

#include <algorithm>
#include <cstring>

#include "platform/dialogs.h"

namespace {

bool plainCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The first `characters` characters of a UTF-8 text, each one that cannot
// stand in a plain file name (a blank, a dot, a slash, a letter outside
// ASCII) as '_'.
std::string plainCharacters(std::string_view text, int characters)
{
    std::string out;
    std::size_t i = 0;
    for (int count = 0; i < text.size() && count < characters; ++count) {
        // Skips UTF-8 continuation bytes, so a two-byte letter counts once and yields a single
        // '_'.
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        out += next == i + 1 && plainCharacter(text[i]) ? text[i] : '_';
        i = next;
    }
    return out;
}

}  // namespace

std::string autosaveFileName(const char* name)
{
    // strnlen stops after 26 bytes even without a terminator; "Al B." gives "hAl_B_.lft".
    return "h" + plainCharacters(std::string_view(name, strnlen(name, 26)), 7) + ".lft";
}

bool isGuestName(const char* name)
{
    // Short-circuiting keeps a name shorter than three characters from being read past its
    // terminator.
    return name[0] == 'G' && (name[1] == 'u' || name[1] == 'U') && (name[2] == 'e' || name[2] == 'E');
}

std::string userSaveFileName(const std::string& boxText) { return plainCharacters(boxText, 8) + ".mmr"; }

bool isPlainFileStem(std::string_view stem)
{
    for (const char c : stem)
        if (!plainCharacter(c)) return false;
    return true;
}

std::string_view fileStem(std::string_view fileName)
{
    // With "a.b.mmr" the stem is "a.b", whose remaining dot makes isPlainFileName fail.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

bool isPlainFileName(std::string_view fileName)
{
    const std::string_view stem = fileStem(fileName);
    // Without a dot, stem.size() + 1 exceeds the length, and substr would throw; the clamp gives
    // an empty ending.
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
