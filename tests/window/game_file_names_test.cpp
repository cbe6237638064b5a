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

TEST(GameFileName, OnlyAPlainStemAndAPlainEndingNameAFileOfTheFolder)
{
    const struct { const char* name; bool plain; } cases[] = {
        {"Myhand1.mmr", true},  {".mmr", true},      {"hBob.lft", true},     {"a_b-9.mmr", true},
        {"../x.mmr", false},    {"/tmp/qp1.mmr", false}, {"a b.mmr", false}, {"x.y.mmr", false},
        {"x.mmr/y", false},     {"a./b", false},      {"x.mm r", false},      {"x.", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}
