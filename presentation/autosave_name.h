#pragma once

#include <string>

// The player's autosave file: "h" + the first seven characters of the name +
// ".lft", opened by bare name in the current folder.
std::string autosaveFileName(const char* name);

// A guest (first letters "G", then "u"/"U", then "e"/"E") is never autosaved
// and never offered a restore.
bool isGuestName(const char* name);
