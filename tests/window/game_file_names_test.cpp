/*
 * Checks how a player's name becomes the name of a saved game, and which names count as guests or
 * as plain files. The autosave and user save names are built from the same player name with
 * different lengths and endings. Both results are then fed to the plain-name check, which ties the
 * builders to the rule they must satisfy.
 */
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
    // Only the first three characters decide, so "GuEnther" is a guest as well; "Gu" is too short.
    const struct { const char* name; bool guest; } cases[] = {
        {"Guest", true}, {"GUEST", true}, {"Gue", true},  {"GuEnther", true}, {"guest", false},
        {"Gu", false},   {"Gxe", false},  {"", false},    {"Bob", false},     {"GUx", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isGuestName(c.name), c.guest) << c.name;
}

TEST(GameFileName, OnlyAPlainStemAndAPlainEndingNameAFileOfTheFolder)
{
    // One dot is allowed, and either side of it may be empty, as in ".mmr" and "x."; a second dot,
    // a blank or a slash on either side is refused.
    const struct { const char* name; bool plain; } cases[] = {
        {"Myhand1.mmr", true},  {".mmr", true},      {"hBob.lft", true},     {"a_b-9.mmr", true},
        {"../x.mmr", false},    {"/tmp/qp1.mmr", false}, {"a b.mmr", false}, {"x.y.mmr", false},
        {"x.mmr/y", false},     {"a./b", false},      {"x.mm r", false},      {"x.", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}

// Every name makes a file name: a character that cannot stand in a plain
// file name becomes '_', one '_' for each character however many bytes it
// takes, and the result always names a plain file of the game's folder.
TEST(GameFileName, EveryNameMakesAPlainFileNameInTheFolder)
{
    // The autosave keeps seven characters and the user save eight, counted as characters and not
    // bytes: nine two-byte letters give seven and eight underscores. "Plain_-9" therefore loses
    // its 9 only in the autosave.
    const struct { const char* name; const char* autosave; const char* userSave; } cases[] = {
        {"Ann Lee", "hAnn_Lee.lft", "Ann_Lee.mmr"},
        {"O'Neil", "hO_Neil.lft", "O_Neil.mmr"},
        {"J\xC3\xB6rg", "hJ_rg.lft", "J_rg.mmr"},
        {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x9F\xC3\x9F", "h_______.lft", "________.mmr"},
        {"../../x", "h______x.lft", "______x.mmr"},
        {"/etc/pw", "h_etc_pw.lft", "_etc_pw.mmr"},
        {"..", "h__.lft", "__.mmr"},
        {"a\tb\nc", "ha_b_c.lft", "a_b_c.mmr"},
        {"Plain_-9", "hPlain_-.lft", "Plain_-9.mmr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(autosaveFileName(c.name), c.autosave) << c.name;
        EXPECT_EQ(userSaveFileName(c.name), c.userSave) << c.name;
        EXPECT_TRUE(isPlainFileName(autosaveFileName(c.name))) << c.name;
        EXPECT_TRUE(isPlainFileName(userSaveFileName(c.name))) << c.name;
    }
}
