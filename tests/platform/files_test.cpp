// Bare-name file access: case-insensitive lookup and saves that never
// destroy the previous good file.
#include "scratch_folder.h"

#include <algorithm>

#include "platform/files.h"

using namespace platform;

using FilesTest = ScratchFolder;

TEST_F(FilesTest, ExistingFileIsFoundWhateverTheCaseOfItsName)
{
    writeText("hMaximil.LFT", "old game");
    struct Case { const char* asked; bool found; };
    const Case cases[] = {{"hMaximil.LFT", true}, {"hmaximil.lft", true}, {"HMAXIMIL.lft", true}, {"hMaximi.lft", false}, {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(c.asked), c.found) << c.asked;
        if (c.found) {
            EXPECT_EQ(findFile(c.asked).value(), "hMaximil.LFT");
        }
    }
    std::FILE* f = openFile("hmaximil.lft", "r+");
    ASSERT_NE(f, nullptr);
    std::fputs("new", f);
    std::fclose(f);
    EXPECT_EQ(readText("hMaximil.LFT"), "new game");
    // Opening for writing reuses the existing name instead of making a second file.
    f = openFile("HMAXIMIL.LFT", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("replaced", f);
    std::fclose(f);
    EXPECT_EQ(readText("hMaximil.LFT"), "replaced");
    EXPECT_FALSE(std::filesystem::exists("HMAXIMIL.LFT") && !std::filesystem::equivalent("HMAXIMIL.LFT", "hMaximil.LFT"));
}

TEST_F(FilesTest, NewFileGetsTheNameAsGiven)
{
    std::FILE* f = openFile("Save1.mmr", "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists("Save1.mmr"));
    EXPECT_EQ(openFile("absent.mmr", "r"), nullptr);
}

TEST_F(FilesTest, SaveReplacesTheOldFileOnlyOnCommit)
{
    writeText("Game.mmr", "good old game");
    {
        SafeSave out("game.mmr");   // the existing file, whatever its case
        ASSERT_TRUE(out.ok());
        std::fputs("half writ", out.stream());
        // Abandoned before commit (a failed or interrupted save).
    }
    EXPECT_EQ(readText("Game.mmr"), "good old game");
    {
        SafeSave out("game.mmr");
        ASSERT_TRUE(out.ok());
        std::fprintf(out.stream(), "%d %s", 42, "new");
        EXPECT_TRUE(out.commit());
    }
    EXPECT_EQ(readText("Game.mmr"), "42 new");
    EXPECT_TRUE(replaceFile("GAME.MMR", "third"));
    EXPECT_EQ(readText("Game.mmr"), "third");
    // No temporary file is left behind.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) { (void)e; ++files; }
    EXPECT_EQ(files, 1);
}

TEST_F(FilesTest, SaveThatCannotReplaceTheTargetFailsAndLeavesNoTrace)
{
    // The name is taken by a folder, so the final rename must fail.
    std::filesystem::create_directory("slot.mmr");
    writeText("slot.mmr/inside", "kept");
    EXPECT_FALSE(replaceFile("slot.mmr", "data"));
    EXPECT_EQ(readText("slot.mmr/inside"), "kept");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) { (void)e; ++entries; }
    EXPECT_EQ(entries, 1);
}

namespace {

std::vector<std::string> folderEntries()
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// A save that a crash cut short leaves its temporary file; the next save of
// that name removes it, and only the temporaries of that name.
TEST_F(FilesTest, NextSaveOfANameRemovesWhatACutShortSaveLeft)
{
    writeText("Game.mmr", "good");
    writeText("Game.mmr.tmp-a1B2c3", "half");
    writeText("GAME.MMR.tmp-Zz9900", "half");     // the same file, in other letters
    writeText("Other.mmr.tmp-a1B2c3", "half");    // another file's
    writeText("Game.mmr.tmp-short", "mine");      // not a temporary's name
    writeText("Game.mmr.tmp-abcdef.bak", "mine");
    EXPECT_TRUE(replaceFile("Game.mmr", "new"));
    EXPECT_EQ(readText("Game.mmr"), "new");
    EXPECT_EQ(folderEntries(),
              (std::vector<std::string>{"Game.mmr", "Game.mmr.tmp-abcdef.bak", "Game.mmr.tmp-short",
                                        "Other.mmr.tmp-a1B2c3"}));
}

// At start every temporary of a game file goes, whatever file it was for;
// nothing else is touched, not even a folder of such a name.
TEST_F(FilesTest, UnfinishedSavesOfAnEndingAreRemoved)
{
    writeText("hBob.lft", "good");
    writeText("hBob.lft.tmp-QwErTy", "half");
    writeText("Mine.MMR.tmp-123456", "half");
    writeText("notes.txt.tmp-123456", "mine");
    writeText("hBob.lft.tmp-12345", "mine");
    std::filesystem::create_directory("dir.mmr.tmp-abcdef");
    removeUnfinishedSaves(".lft");
    removeUnfinishedSaves(".mmr");
    EXPECT_EQ(folderEntries(),
              (std::vector<std::string>{"dir.mmr.tmp-abcdef", "hBob.lft", "hBob.lft.tmp-12345", "notes.txt.tmp-123456"}));
}

// A save still writing holds its temporary: a cleaner running meanwhile (a
// second game starting) leaves it, and the save goes through.
TEST_F(FilesTest, ASaveInProgressKeepsItsTemporary)
{
    writeText("Game.mmr", "old");
    SafeSave out("Game.mmr");
    ASSERT_TRUE(out.ok());
    std::fputs("new", out.stream());
    removeUnfinishedSaves(".mmr");
    EXPECT_EQ(folderEntries().size(), 2u);
    EXPECT_TRUE(out.commit());
    EXPECT_EQ(readText("Game.mmr"), "new");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"Game.mmr"});
}
