#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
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

// A name that would lead out of the folder, or holds what no plain file
// name may, saves and restores under a plain name in the folder.
TEST(GameFileWindow, NamesLeadingOutOfTheFolderSaveAndRestoreInsideIt)
{
    WindowSession s(25);
    toTheHumansTurn(s);
    const struct { const char* box; const char* file; const char* reached; } cases[] = {
        {"../x", "___x.mmr", "../x.mmr"},         {"/tmp/qp1", "_tmp_qp1.mmr", "/tmp/qp1.mmr"},
        {"sub/game", "sub_game.mmr", "sub/game.mmr"}, {"a b", "a_b.mmr", "a b.mmr"},
        {"x.y", "x_y.mmr", "x.y.mmr"},             {"..", "__.mmr", "...mmr"},
    };
    for (const auto& c : cases) {
        ScopedFiles written({c.file, c.reached});
        platform::hooks().clearLog();
        const std::string saved = gameAsFile();
        saveThroughThePanel(s, c.box);
        EXPECT_FALSE(exists(c.reached)) << c.box;
        ASSERT_TRUE(exists(c.file)) << c.box;
        EXPECT_EQ(fileText(c.file), saved) << c.box;
        EXPECT_TRUE(platform::hooks().entries(platform::LogKind::MessageBox).empty()) << c.box;

        fold(s);
        s.clickTable(kNextHandX, kNextHandRow);
        ASSERT_NE(gameAsFile(), saved);
        restoreThroughThePanel(s, c.box);
        EXPECT_TRUE(platform::hooks().entries(platform::LogKind::MessageBox).empty()) << c.box;
        EXPECT_EQ(tokensOf(gameAsFile())[6314], tokensOf(saved)[6314]) << c.box << ": the hand state saved";
        waitForHumansTurn(s);
    }
}

// A mistyped name is told as the game tells a missing file; a file that is
// there but cannot be opened says what is wrong. The game goes on as it was.
TEST(GameFileWindow, RestoreOfANameThatCannotBeReadSaysWhy)
{
    namespace fs = std::filesystem;
    ScopedFiles files({"Nofile12.mmr", "Locked1.mmr"});
    struct Cleanup {
        ~Cleanup() { fs::remove_all("Folder1.mmr"); }
    } cleanup;
    WindowSession s(26);
    toTheHumansTurn(s);
    const std::string running = gameAsFile();
    fs::create_directory("Folder1.mmr");
    writeFile("Locked1.mmr", running);
    fs::permissions("Locked1.mmr", fs::perms::none);
    const bool unreadableIsUnreadable = !std::ifstream("Locked1.mmr").good();  // not so for root

    const struct { const char* box; const char* caption; const char* text; } cases[] = {
        {"Nofile12", "Not found", "File don't exist"},
        {"Folder1", "Warning", "\"Folder1.mmr\" cannot be restored: the file cannot be opened for reading and "
                               "writing (Is a directory)."},
        {"Locked1", "Warning", "\"Locked1.mmr\" cannot be restored: the file cannot be opened for reading and "
                               "writing (Permission denied)."},
    };
    for (const auto& c : cases) {
        if (std::string(c.box) == "Locked1" && !unreadableIsUnreadable) continue;
        platform::hooks().clearLog();
        restoreThroughThePanel(s, c.box);
        EXPECT_FALSE(s.form().Panel6.visible()) << c.box;
        const std::vector<std::string> told = messages(c.caption);
        ASSERT_EQ(told.size(), 1u) << c.box;
        EXPECT_NE(told[0].find(c.text), std::string::npos) << told[0];
        EXPECT_EQ(platform::hooks().entries(platform::LogKind::MessageBox).size(), 1u) << c.box;
        EXPECT_EQ(gameAsFile(), running) << c.box;
    }
    fs::permissions("Locked1.mmr", fs::perms::owner_read | fs::perms::owner_write);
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

namespace {

// Who sits where, with what: the seats as a file holds them.
struct Seating {
    std::vector<int> empty, stacks;
    std::vector<std::string> names;
    int tableSize;
    bool operator==(const Seating&) const = default;
};

Seating seating()
{
    Seating t{{game.seatEmpty, game.seatEmpty + 10}, {game.stack, game.stack + 10}, {}, game.tableSize};
    // The file holds no trailing blank: "Nobody " comes back as "Nobody".
    for (const SeatProfile& p : game.seatProfiles) {
        std::string name = p.name;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        t.names.push_back(name);
    }
    return t;
}

std::string describe(const Seating& t)
{
    std::string d = "table " + std::to_string(t.tableSize) + ":";
    for (int s = 0; s < 10; ++s)
        d += " " + (s < 9 ? t.names[s] : std::string("human")) + (t.empty[s] ? "(empty)" : "") + "=" +
             std::to_string(t.stacks[s]);
    return d;
}

// The selection tells exactly the characters seated at the computer seats.
void expectSelectionMatchesSeats()
{
    int seated = 0;
    for (int seat = 0; seat < 9; ++seat)
        if (!game.seatEmpty[seat]) ++seated;
    EXPECT_EQ(seated, game.tableSize - 1);
    for (int k = 0; k < 12; ++k) {
        bool sits = false;
        for (int seat = 0; seat < 9; ++seat)
            if (!game.seatEmpty[seat] && std::string(game.seatProfiles[seat].name) == characterTable[k].name)
                sits = true;
        EXPECT_EQ(game.opponentInUse[k] != 0, sits) << characterTable[k].name;
    }
}

void clickOptions(WindowSession& s, int x, int row) { s.click(x + layoutOffsetX, row - 10 + layoutOffsetY); }
void clickCharacter(WindowSession& s, int k) { clickOptions(s, 368 + 125 * (k % 4), 128 + 120 * (k / 4)); }

}  // namespace

// A game saved with a line-up of its own comes back with exactly its seats,
// players and chips, whatever table size is chosen at the next start; the
// options screen then opens on that line-up and its OK keeps the hand.
TEST(GameFileWindow, RestoredAutosaveKeepsItsLineUpAndChips)
{
    ScopedFiles files({"hLineup.lft"});
    // Table sizes by the start screen's selector: 6, 9 and 10 seats.
    const struct { int players; int selectorX; } starts[] = {{6, 250}, {9, 500}, {10, 600}};
    Seating saved;
    {
        WindowSession s(51);
        s.click(250, 40);  // six seats
        s.form().Edit1.setText("Lineup");
        s.play();
        ASSERT_EQ(game.tableSize, 6);
        s.key("F7");
        clickCharacter(s, 1);  // Darren leaves,
        clickCharacter(s, 5);  // Rod takes his seat
        clickOptions(s, 690, 500);
        ASSERT_EQ(screenMode, 0);
        waitForHumansTurn(s);
        ASSERT_TRUE(humanMustAct());
        fold(s);  // chips move: the stacks differ from the initial cash
        s.clickTable(kNextHandX, kNextHandRow);
        waitForHumansTurn(s);
        saved = seating();
        s.form().close();
    }
    const std::string file = fileText("hLineup.lft");
    ASSERT_FALSE(file.empty());
    for (const auto& start : starts) {
        writeFile("hLineup.lft", file);
        WindowSession s(52);
        s.click(start.selectorX, 40);
        ASSERT_EQ(playersAtTable, start.players);
        s.form().Edit1.setText("Lineup");
        platform::hooks().scriptAnswer(platform::Answer::Ok);
        s.play();
        ASSERT_EQ(messages("Offer").size(), 1u);
        EXPECT_EQ(seating(), saved) << start.players << " chosen: " << describe(seating()) << " saved "
                                    << describe(saved);
        expectSelectionMatchesSeats();

        const int cards[2] = {game.humanCard(0), game.humanCard(1)};
        s.key("F7");
        ASSERT_EQ(screenMode, 5);
        clickOptions(s, 41, 108);  // a big blind
        clickOptions(s, 690, 500);
        EXPECT_EQ(screenMode, 0) << start.players;
        EXPECT_EQ(game.humanCard(0), cards[0]) << start.players;
        EXPECT_EQ(game.humanCard(1), cards[1]) << start.players;
        EXPECT_EQ(seating(), saved) << start.players << ": " << describe(seating());
    }
}

// A game saved with the options page open comes back on that page, without
// the table's sliders and buttons over it, and its OK goes back to the
// saved hand; a game saved at the table comes back there with its controls,
// whatever screen was open when it was restored.
TEST(GameFileWindow, RestoreShowsTheScreenTheGameWasSavedOn)
{
    ScopedFiles files({"Options1.mmr", "Table1.mmr"});
    WindowSession s(53);
    toTheHumansTurn(s);
    TForm1& f = s.form();
    saveThroughThePanel(s, "Table1");
    const int cards[2] = {game.humanCard(0), game.humanCard(1)};
    s.key("F7");
    ASSERT_EQ(screenMode, 5);
    saveThroughThePanel(s, "Options1");
    clickOptions(s, 690, 500);  // OK: back to the hand
    ASSERT_EQ(screenMode, 0);
    ASSERT_TRUE(f.TrackBar2.visible());

    platform::hooks().clearLog();
    restoreThroughThePanel(s, "Options1");
    EXPECT_EQ(screenMode, 5);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &f.TrackBar1, &f.TrackBar2, &f.Stak1, &f.Stak2, &f.Stak3, &f.Stak4})
        EXPECT_FALSE(c->visible());
    int okButtons = 0;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw))
        if (e.name == "knp12.bmp") ++okButtons;
    EXPECT_GE(okButtons, 1) << "the options page is drawn";
    clickOptions(s, 690, 500);
    EXPECT_EQ(screenMode, 0);
    EXPECT_TRUE(f.TrackBar2.visible());
    EXPECT_TRUE(f.Stak1.visible());
    EXPECT_EQ(game.humanCard(0), cards[0]);
    EXPECT_EQ(game.humanCard(1), cards[1]);

    // From the options page, and from a help page, back to the table.
    for (const char* open : {"F7", "F1"}) {
        s.key(open);
        ASSERT_NE(screenMode, 0) << open;
        restoreThroughThePanel(s, "Table1");
        EXPECT_EQ(screenMode, 0) << open;
        EXPECT_FALSE(f.Panel1.visible()) << open;
        EXPECT_TRUE(f.TrackBar2.visible()) << open;
        EXPECT_TRUE(f.Stak4.visible()) << open;
        EXPECT_TRUE(humanMustAct()) << open;
    }
}

// The temporary file of a save that a crash cut short is gone at the next
// start; the game file beside it stays as it was.
TEST(GameFileWindow, NextStartRemovesWhatACutShortSaveLeft)
{
    ScopedFiles files({"hCrashed.lft", "hCrashed.lft.tmp-Ab12Cd", "Crashed1.mmr.tmp-x9Y8z7"});
    writeFile("hCrashed.lft", "the previous good game");
    writeFile("hCrashed.lft.tmp-Ab12Cd", "half a game");
    writeFile("Crashed1.mmr.tmp-x9Y8z7", "half a game");
    WindowSession s(54);
    EXPECT_FALSE(exists("hCrashed.lft.tmp-Ab12Cd"));
    EXPECT_FALSE(exists("Crashed1.mmr.tmp-x9Y8z7"));
    EXPECT_EQ(fileText("hCrashed.lft"), "the previous good game");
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

// A name with a blank, an apostrophe or a letter outside ASCII is
// autosaved at quit, without a warning, and offered at the next start.
TEST(GameFileWindow, AnyNameIsAutosavedAndOfferedAtTheNextStart)
{
    const struct { const char* name; const char* file; } cases[] = {
        {"Ann Lee", "hAnn_Lee.lft"}, {"O'Neil", "hO_Neil.lft"}, {"J\xC3\xB6rg", "hJ_rg.lft"}};
    for (const auto& c : cases) {
        ScopedFiles files({c.file, "hAnn_lee.lft", "hO_neil.lft"});
        int cards[2] = {};
        {
            WindowSession s(34);
            s.form().Edit1.setText(c.name);
            toTheHumansTurn(s);
            cards[0] = game.humanCard(0);
            cards[1] = game.humanCard(1);
            s.form().close();
            EXPECT_TRUE(messages("Warning").empty()) << c.name;
        }
        // The name as a new hand spells it differs only in case.
        EXPECT_TRUE(platform::fileExists(c.file)) << c.name;
        WindowSession s(36);
        s.form().Edit1.setText(c.name);
        platform::hooks().scriptAnswer(platform::Answer::Ok);
        s.play();
        EXPECT_EQ(messages("Offer").size(), 1u) << c.name;
        EXPECT_EQ(game.humanCard(0), cards[0]) << c.name;
        EXPECT_EQ(game.humanCard(1), cards[1]) << c.name;
    }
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
