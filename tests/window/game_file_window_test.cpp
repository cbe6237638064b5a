#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/files.h"
#include "platform/test_hooks.h"
#include "presentation/game_file.h"
#include "presentation/window_state.h"
#include "support/game_file_tokens.h"
#include "hand_clicks.h"
#include "window_session.h"

using namespace buttons;
using namespace hand_clicks;

namespace {

// Files of the run folder that a test may leave; gone when it ends.
struct ScopedFiles {
    explicit ScopedFiles(std::vector<std::string> n) : names(std::move(n)) { clear(); }
    ~ScopedFiles() { clear(); }
    void clear() const
    {
        for (const std::string& n : names) std::remove(n.c_str());
    }
    std::vector<std::string> names;
};

std::string fileText(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

bool exists(const std::string& name) { return std::filesystem::exists(name); }

std::vector<std::string> messages(const std::string& caption)
{
    std::vector<std::string> texts;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::MessageBox))
        if (e.extra == caption) texts.push_back(e.name);
    return texts;
}

std::string gameAsFile() { return game_file::write(game, game_file::liveGlobals()); }

// The menu command's key, a name typed in its panel and the panel's button.
void throughThePanel(WindowSession& s, const char* key, platform::Panel& panel, platform::Edit& box,
                     platform::Button& button, const std::string& name)
{
    s.key(key);
    ASSERT_TRUE(panel.visible()) << key;
    box.setText(name);
    button.click();
    s.idle();
}

void saveThroughThePanel(WindowSession& s, const std::string& name)
{
    throughThePanel(s, "F2", s.form().Panel7, s.form().Edit3, s.form().Button6, name);
}

void restoreThroughThePanel(WindowSession& s, const std::string& name)
{
    throughThePanel(s, "F3", s.form().Panel6, s.form().Edit4, s.form().Button5, name);
}

// A session at the human's turn with a hand dealt from the seed.
void toTheHumansTurn(WindowSession& s)
{
    s.play();
    waitForHumansTurn(s);
    ASSERT_TRUE(humanMustAct());
}

// A game file as the game writes it in the middle of a hand.
std::string validFile(unsigned seed)
{
    WindowSession s(seed);
    toTheHumansTurn(s);
    return gameAsFile();
}

}  // namespace

TEST(GameFileWindow, SavedHandIsRestoredFromThePanelAndPlaysOn)
{
    ScopedFiles files({"Midhand1.mmr"});
    WindowSession s(21);
    toTheHumansTurn(s);
    game.seatProfiles[0].assign(1, 1, 1, "Ross");  // the restore seats the default line-up again
    saveThroughThePanel(s, "Midhand1");
    EXPECT_FALSE(s.form().Panel7.visible());
    const std::string saved = gameAsFile();
    ASSERT_EQ(fileText("Midhand1.mmr"), saved);
    const int chips = chipsInPlay();

    fold(s);
    s.clickTable(kNextHandX, kNextHandRow);
    ASSERT_NE(gameAsFile(), saved);
    restoreThroughThePanel(s, "Midhand1");
    EXPECT_FALSE(s.form().Panel6.visible());

    // Every token as saved, but for the profiles of seats 0..6.
    const std::vector<std::string> before = tokensOf(saved), after = tokensOf(gameAsFile());
    ASSERT_EQ(after.size(), 7064u);
    constexpr std::size_t kProfiles = 6550, kSeventhSeat = kProfiles + 7 * 4;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (i < kProfiles || i >= kSeventhSeat) {
            EXPECT_EQ(after[i], before[i]) << "token " << i;
        }
    for (int seat = 0; seat < 7; ++seat) {
        EXPECT_STREQ(game.seatProfiles[seat].name, defaultLineupTable[seat].name);
        EXPECT_EQ(game.seatProfiles[seat].bluff, defaultLineupTable[seat].bluff);
        EXPECT_EQ(game.seatProfiles[seat].looseness, defaultLineupTable[seat].looseness);
    }

    ASSERT_TRUE(humanMustAct());
    ASSERT_TRUE(finishHand(s));
    EXPECT_EQ(chipsInPlay(), chips);
    s.clickTable(kNextHandX, kNextHandRow);
    EXPECT_LT(game.handState, 5);
}

TEST(GameFileWindow, PanelsOpenOneAtATimeAndNeverInATournament)
{
    WindowSession s(22);
    s.form().Save1Click();  // the start screen shows
    s.form().Restore1Click();
    EXPECT_FALSE(s.form().Panel6.visible());
    EXPECT_FALSE(s.form().Panel7.visible());
    s.play();

    tournamentMode = 1;
    s.key("F2");
    s.key("F3");
    tournamentMode = 0;
    const std::vector<std::string> notices = {
        "Save option isn't available in tournaments. Play tournaments without pauses.",
        "Restore option isn't available in tournaments. Play tournaments without pauses.",
    };
    EXPECT_EQ(messages("Notice"), notices);
    EXPECT_FALSE(s.form().Panel6.visible());
    EXPECT_FALSE(s.form().Panel7.visible());

    s.key("F3");
    EXPECT_TRUE(s.form().Panel6.visible());
    s.key("F2");  // one panel at a time
    EXPECT_FALSE(s.form().Panel7.visible());
    s.form().Button7.click();
    EXPECT_FALSE(s.form().Panel6.visible());
    s.key("F2");
    EXPECT_TRUE(s.form().Panel7.visible());
    s.form().Button8.click();
    EXPECT_FALSE(s.form().Panel7.visible());
    EXPECT_EQ(s.form().Edit3.text(), "Myhand1");
}

TEST(GameFileWindow, PanelStandingFarLeftIsCentredInAWideWindow)
{
    WindowSession s(23);
    s.play();
    ASSERT_EQ(s.form().width(), 1000);
    s.key("F2");
    EXPECT_EQ(s.form().Panel7.left(), 388);  // moved with the large layout
    EXPECT_EQ(s.form().Panel7.top(), 283);
    s.form().Button8.click();
    s.form().Panel7.setLeft(100);
    s.key("F2");
    EXPECT_EQ(s.form().Panel7.left(), (1000 - 225) / 2);
    EXPECT_EQ(s.form().Panel7.top(), (750 - 73) / 2);
}

TEST(GameFileWindow, ElevenCharacterNameSavesAndRestoresUnderItsFirstEight)
{
    ScopedFiles files({"Elevench.mmr"});
    WindowSession s(24);
    toTheHumansTurn(s);
    saveThroughThePanel(s, "Elevenchars");
    ASSERT_TRUE(exists("Elevench.mmr"));
    const std::string saved = fileText("Elevench.mmr");
    fold(s);
    restoreThroughThePanel(s, "Elevenchars");
    EXPECT_EQ(game.handState, std::stoi(tokensOf(saved)[6314]));
    EXPECT_TRUE(messages("Warning").empty());
}

TEST(GameFileWindow, NamesReachingOutOfTheFolderAreRefusedAndNothingIsWrittenOrRead)
{
    WindowSession s(25);
    toTheHumansTurn(s);
    const std::string valid = gameAsFile();
    const struct { const char* box; const char* reached; } cases[] = {
        {"../x", "../x.mmr"}, {"/tmp/qp1", "/tmp/qp1.mmr"}, {"sub/game", "sub/game.mmr"},
        {"a b", "a b.mmr"},   {"x.y", "x.y.mmr"},           {"..", "...mmr"},
    };
    for (const auto& c : cases) {
        ScopedFiles reached({c.reached});
        platform::hooks().clearLog();
        saveThroughThePanel(s, c.box);
        EXPECT_FALSE(exists(c.reached)) << c.box;
        ASSERT_EQ(messages("Warning").size(), 1u) << c.box;
        EXPECT_NE(messages("Warning")[0].find("may hold only letters, digits, '_' and '-'"), std::string::npos);

        // A file standing where the name leads is not read either.
        if (c.box != std::string("sub/game")) writeFile(c.reached, valid);
        fold(s);
        s.clickTable(kNextHandX, kNextHandRow);
        const std::string running = gameAsFile();
        platform::hooks().clearLog();
        restoreThroughThePanel(s, c.box);
        EXPECT_EQ(gameAsFile(), running) << c.box;
        EXPECT_EQ(messages("Warning").size(), 1u) << c.box;
        waitForHumansTurn(s);
    }
}

TEST(GameFileWindow, RestoreOfANameWithoutAFileClosesThePanelSilently)
{
    ScopedFiles files({"Nofile12.mmr"});
    WindowSession s(26);
    toTheHumansTurn(s);
    const std::string running = gameAsFile();
    platform::hooks().clearLog();
    restoreThroughThePanel(s, "Nofile12");
    EXPECT_FALSE(s.form().Panel6.visible());
    EXPECT_TRUE(platform::hooks().entries(platform::LogKind::MessageBox).empty());
    EXPECT_EQ(gameAsFile(), running);
}

TEST(GameFileWindow, DamagedFileFromThePanelLeavesTheRunningGame)
{
    ScopedFiles files({"Broken1.mmr"});
    WindowSession s(27);
    toTheHumansTurn(s);
    std::vector<std::string> tokens = tokensOf(gameAsFile());
    tokens[6535] = "0";  // game kind 0
    writeFile("Broken1.mmr", joined(tokens));
    const std::string running = gameAsFile();
    const std::string profile = game.seatProfiles[0].name;
    restoreThroughThePanel(s, "Broken1");
    const std::vector<std::string> warnings = messages("Warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Broken1.mmr\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("the game kind"), std::string::npos) << warnings[0];
    EXPECT_EQ(gameAsFile(), running);
    EXPECT_EQ(game.seatProfiles[0].name, profile);
    EXPECT_TRUE(finishHand(s));
}

TEST(GameFileWindow, FileFarLargerThanAGameIsNotRead)
{
    ScopedFiles files({"Huge1.mmr"});
    WindowSession s(38);
    toTheHumansTurn(s);
    writeFile("Huge1.mmr", gameAsFile() + std::string(2 << 20, ' '));
    const std::string running = gameAsFile();
    restoreThroughThePanel(s, "Huge1");
    const std::vector<std::string> warnings = messages("Warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("far larger than a saved game"), std::string::npos) << warnings[0];
    EXPECT_EQ(gameAsFile(), running);
}

namespace {

// Lowers the largest file this process may write, so that a save fails part
// way as on a full disk.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit previous{};
    void (*oldHandler)(int);
};

}  // namespace

TEST(GameFileWindow, FailedSaveKeepsThePreviousFile)
{
    ScopedFiles files({"Keepme1.mmr"});
    WindowSession s(28);
    toTheHumansTurn(s);
    saveThroughThePanel(s, "Keepme1");
    const std::string previous = fileText("Keepme1.mmr");
    ASSERT_EQ(tokensOf(previous).size(), 7064u);
    fold(s);
    s.clickTable(kNextHandX, kNextHandRow);
    {
        FileSizeLimit limit(4096);
        saveThroughThePanel(s, "Keepme1");
    }
    const std::vector<std::string> warnings = messages("Warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("could not be saved in \"Keepme1.mmr\""), std::string::npos) << warnings[0];
    EXPECT_EQ(fileText("Keepme1.mmr"), previous);
    for (const auto& e : std::filesystem::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().rfind("Keepme1.mmr.", 0), std::string::npos) << e.path();
}

TEST(GameFileWindow, AutosaveAtQuitIsOfferedAndGoesOnAtTheNextStart)
{
    ScopedFiles files({"hAutosav.lft"});
    std::string atQuit;
    Card hole[2];
    int chips = 0;
    {
        WindowSession s(29);
        s.form().Edit1.setText("Autosave");
        toTheHumansTurn(s);
        hole[0] = game.humanHoleCards[0];
        hole[1] = game.humanHoleCards[1];
        chips = chipsInPlay();
        s.form().close();
        atQuit = gameAsFile();
    }
    ASSERT_EQ(fileText("hAutosav.lft"), atQuit);

    WindowSession s(30);
    s.form().Edit1.setText("Autosave");
    platform::hooks().scriptAnswer(platform::Answer::Ok);
    s.play();
    EXPECT_EQ(messages("Offer").size(), 1u);
    EXPECT_TRUE(messages("Warning").empty());
    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(tableScreenIdle, 0);
    EXPECT_TRUE(s.form().TrackBar2.visible());
    // Its frame stands around the tactic slider of the large layout.
    EXPECT_TRUE(s.form().Bevel1.visible());
    EXPECT_EQ(s.form().Bevel1.left(), s.form().TrackBar2.left() - 6);
    EXPECT_EQ(s.form().Bevel1.top(), s.form().TrackBar2.top() - 23);
    // The hand that was running, not a new one.
    EXPECT_EQ(game.humanHoleCards[0].suit, hole[0].suit);
    EXPECT_EQ(game.humanHoleCards[0].rank, hole[0].rank);
    EXPECT_EQ(game.humanHoleCards[1].suit, hole[1].suit);
    EXPECT_EQ(game.humanHoleCards[1].rank, hole[1].rank);
    EXPECT_EQ(chipsInPlay(), chips);
    ASSERT_TRUE(humanMustAct());
    ASSERT_TRUE(finishHand(s));
    EXPECT_EQ(chipsInPlay(), chips);
}

TEST(GameFileWindow, DamagedAutosaveIsReportedAndAFreshGameStarts)
{
    const std::string valid = validFile(31);
    const struct { const char* damage; std::string text; } cases[] = {
        {"hand-made zeros", [] {
             std::string t;
             for (int i = 0; i < 7064; ++i) t += "0 ";
             return t;
         }()},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"not a game", "Hello, this is no game."},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        ScopedFiles files({"hDamaged.lft"});
        writeFile("hDamaged.lft", c.text);
        WindowSession s(32);
        s.form().Edit1.setText("Damaged");
        platform::hooks().scriptAnswer(platform::Answer::Ok);
        s.play();
        const std::vector<std::string> warnings = messages("Warning");
        ASSERT_EQ(warnings.size(), 1u) << c.damage;
        EXPECT_NE(warnings[0].find("\"hDamaged.lft\" cannot be restored"), std::string::npos) << warnings[0];
        // The fresh path: a default game with its first hand dealt.
        EXPECT_EQ(gameStarted, 1) << c.damage;
        EXPECT_EQ(gameKind, 1) << c.damage;
        EXPECT_LT(game.handState, 5) << c.damage;
        EXPECT_NE(game.humanHoleCards[0].suit, -1) << c.damage;
        EXPECT_NE(cardCode(game.humanHoleCards[0]), cardCode(game.humanHoleCards[1])) << c.damage;
        EXPECT_TRUE(finishHand(s)) << c.damage;
        EXPECT_EQ(fileText("hDamaged.lft"), c.text) << "the file is never deleted";
    }
}

TEST(GameFileWindow, GuestsNeverSave)
{
    // Names of their own: other tests keep an hGuest.lft in the run folder.
    for (const char* name : {"Guestxq", "GUESTZW", "Gueqq"}) {
        const std::string file = std::string("h") + name + ".lft";
        WindowSession s(33);
        s.form().Edit1.setText(name);
        s.play();
        s.form().close();
        EXPECT_FALSE(platform::fileExists(file)) << name;  // in any case of its letters
    }
}

TEST(GameFileWindow, NameThatMakesNoPlainFileNameIsToldAtQuitAndNeverOffered)
{
    // Every new hand writes the name as "Bo b".
    ScopedFiles files({"hBo B.lft", "hBo b.lft"});
    {
        WindowSession s(34);
        s.form().Edit1.setText("Bo B");
        s.play();
        s.form().close();
        EXPECT_FALSE(exists("hBo b.lft"));
        const std::vector<std::string> warnings = messages("Warning");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("\"hBo b.lft\" cannot be used as a game file"), std::string::npos) << warnings[0];
    }
    writeFile("hBo B.lft", validFile(35));
    WindowSession s(36);
    s.form().Edit1.setText("Bo B");
    s.play();
    EXPECT_TRUE(messages("Offer").empty());
    EXPECT_LT(game.handState, 5);
}

TEST(GameFileWindow, TypingAtTheTableLeavesTheNameAndSoTheAutosave)
{
    ScopedFiles files({"hTypist.lft", "hTypistA.lft"});
    WindowSession s(37);
    s.form().Edit1.setText("");
    s.click(600, 340);  // into the name box
    platform::simulate::typeText(s.form(), "Typist");
    ASSERT_STREQ(playerName, "Typist");
    s.play();  // the name box is hidden now
    platform::simulate::typeText(s.form(), "Abc");
    EXPECT_EQ(s.form().Edit1.text(), "Typist");
    s.form().close();
    EXPECT_TRUE(exists("hTypist.lft"));
    EXPECT_FALSE(exists("hTypistA.lft"));
}

// Every state a player's clicks lead to, in the middle of a hand, with the
// raise panel open or at its end, is written into a file the game takes back.
TEST(GameFileWindow, EveryStateAPlayerClicksIntoReadsBack)
{
    for (const unsigned seed : {41u, 42u, 43u}) {
        WindowSession s(seed);
        s.play();
        chooseStructure(s, 1 + static_cast<int>(seed % 3));
        std::mt19937 rng(seed);
        for (int click = 0; click < 60; ++click) {
            if (game.handState == 5) {
                s.clickTable(kNextHandX, kNextHandRow);
            } else {
                switch (rng() % 6) {
                case 0: fold(s); break;
                case 1: s.clickTable(kRaiseX, kRaiseRow); break;  // the raise panel, or a Limit call
                case 2: s.clickTable(kOkX, kOkRow); break;
                case 3: s.clickTable(kPotX, kPotRow); break;
                default: callOrCheck(s); break;
                }
            }
            ASSERT_EQ(refusalOfTheRunningGame(), "") << "seed " << seed << " click " << click;
        }
    }
}
