/*
 * Derives autosave file names from player names, "Alexander" giving "hAlexand.lft", and recognises
 * guest names.
 */
#include "presentation/autosave_name.h"

#include <cstring>

std::string autosaveFileName(const char* name)
{
    return "h" + std::string(name, strnlen(name, 7)) + ".lft";
}

bool isGuestName(const char* name)
{
    return name[0] == 'G' && (name[1] == 'u' || name[1] == 'U') && (name[2] == 'e' || name[2] == 'E');
}
