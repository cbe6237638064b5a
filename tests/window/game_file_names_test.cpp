#include <gtest/gtest.h>

#include "presentation/game_file_names.h"

TEST(AutosaveName, KeepsAtMostSevenCharactersOfTheName)
{
    const struct { const char* name; const char* file; } cases[] = {
        {"Maximilian", "hMaximil.lft"}, {"Alexandra", "hAlexand.lft"}, {"Bob", "hBob.lft"},
        {"Seven77", "hSeven77.lft"},    {"", "h.lft"},
    };
    for (const auto& c : cases) EXPECT_EQ(autosaveFileName(c.name), c.file) << c.name;
}

TEST(AutosaveName, GuestNamesBeginWithCapitalGThenUE)
{
    const struct { const char* name; bool guest; } cases[] = {
        {"Guest", true}, {"GUEST", true}, {"Gue", true},  {"GuEnther", true}, {"guest", false},
        {"Gu", false},   {"Gxe", false},  {"", false},    {"Bob", false},     {"GUx", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isGuestName(c.name), c.guest) << c.name;
}
