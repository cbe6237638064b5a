#pragma once

#include <string>
#include <string_view>

// Names of the game files, all opened by bare name in the current folder.

// The player's autosave file: "h" + the first seven characters of the name +
// ".lft". In both names every character that cannot stand in a plain file
// name (a blank, an apostrophe, a dot, a slash, a letter outside ASCII) is
// written as '_', so any name can be saved and none reaches outside the
// current folder.
std::string autosaveFileName(const char* name);

// A guest (first letters "G", then "u"/"U", then "e"/"E") is never autosaved
// and never offered a restore.
bool isGuestName(const char* name);

// The human's own save: the first eight characters of the file-name box +
// ".mmr".
std::string userSaveFileName(const std::string& boxText);

// A name the game writes or reads holds only letters, digits, '_' and '-'
// before its ending, so it can never reach outside the current folder or
// name anything but a plain file.
bool isPlainFileStem(std::string_view stem);

// The part of a file name before its ending (".mmr", ".lft").
std::string_view fileStem(std::string_view fileName);

// A plain stem, then at most an ending of the same characters after one
// dot: a name of a plain file in the current folder.
bool isPlainFileName(std::string_view fileName);

// True, after a message box saying why, when the file name is not a plain
// name in the current folder: nothing is then written or read.
bool refusedFileName(const std::string& fileName);
