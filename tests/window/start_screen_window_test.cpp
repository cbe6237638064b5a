/*
 * Drives the start screen with simulated clicks and typed names, and reads the outcome from the
 * engine's globals, the form's controls and the platform log. Each test, or each case where a
 * click may leave the screen, works on its own WindowSession. What the player sets up, such as the
 * name, comes before play(), because the play click takes it over and deals. Answers to a message
 * box or a shell call are scripted before the click that needs them, since the click runs to its
 * end before the test goes on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "window_session.h"

namespace {

// Compares the whole caption, so a result of 0 rules out boxes of this caption but says nothing
// about others.
int messageBoxes(const std::string& caption)
{
    int n = 0;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::MessageBox))
        if (e.extra == caption) ++n;
    return n;
}

// One matching entry in the log is enough; where the picture was drawn is not compared.
bool drawn(const std::string& picture)
{
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw))
        if (e.name == picture) return true;
    return false;
}

// A file in the run folder for the length of one test.
struct ScopedFile {
    // The file is left empty, and one of the same name already in the folder is emptied too. It is
    // closed at once, so the code under test can open it.
    explicit ScopedFile(std::string n) : name(std::move(n))
    {
        if (std::FILE* f = std::fopen(name.c_str(), "w")) std::fclose(f);
    }
    // Runs also when an ASSERT leaves the test early, so a later test does not find the file.
    ~ScopedFile() { std::remove(name.c_str()); }
    std::string name;
};

}  // namespace

TEST(StartScreen, StartUpShowsItCentredWithTheShortMenu)
{
    WindowSession s(1);
    EXPECT_EQ(startScreenShown, 1);
    EXPECT_EQ(s.form().menu(), &s.form().MainMenu2);
    EXPECT_EQ(s.form().width(), 800);
    EXPECT_EQ(s.form().height(), 592);
    // These fit a 1024 x 768 screen: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84. The vertical
    // centring counts 600 rows, not the 592 of the window's height.
    EXPECT_EQ(s.form().left(), 112);
    EXPECT_EQ(s.form().top(), 84);
    EXPECT_EQ(gameSpeed, 0);
    EXPECT_EQ(gameStarted, 0);
    EXPECT_EQ(playersAtTable, 9);
    EXPECT_STREQ(playerName, "Guest");
    EXPECT_TRUE(s.form().Edit1.visible());
    EXPECT_TRUE(s.form().RadioButton2.checked());
    EXPECT_FALSE(s.form().TrackBar2.visible());
    EXPECT_EQ(s.form().TrackBar2.position(), 4);
    EXPECT_FALSE(s.form().TournamentStart1.enabled());
    EXPECT_TRUE(drawn("zstv8.bmp"));
    EXPECT_TRUE(drawn("on_table.bmp"));
}

TEST(StartScreen, NarrowScreenOffersEightSeatsAndNoSizeSelector)
{
    WindowSession s(1, 800, 600);
    EXPECT_EQ(playersAtTable, 8);
    EXPECT_EQ(s.form().left(), 0);
    EXPECT_EQ(s.form().top(), 0);
    EXPECT_FALSE(drawn("on_table.bmp"));
    // On a wide screen this column selects six players, so a count still at 8 shows that the strip
    // does not react here.
    s.click(215, 40);
    EXPECT_EQ(playersAtTable, 8);
}

TEST(StartScreen, SizeSelectorChoosesByColumn)
{
    WindowSession s(1);
    // The columns sit on the edges of the ranges: 214 still gives two players and 215 six, 444
    // gives eight and 445 nine, and 759 is the last column that gives ten.
    const struct { int x, players; } cases[] = {{111, 2}, {214, 2}, {215, 6}, {444, 8}, {445, 9}, {564, 10}, {759, 10}};
    for (const auto& c : cases) {
        s.click(c.x, 40);
        EXPECT_EQ(playersAtTable, c.players) << c.x;
    }
    // The count must stay at the ten chosen by the last case above, so the order of the cases
    // matters.
    s.click(760, 40);  // beyond the strip
    EXPECT_EQ(playersAtTable, 10);
}

TEST(StartScreen, PlayAreaStartsAtItsExactCorner)
{
    WindowSession s(1);
    // Each click misses the corner (551, 61) in one coordinate: the first is a column too far
    // left, the second a row too high.
    s.click(550, 61);
    s.click(551, 60);
    EXPECT_EQ(startScreenShown, 1);
    s.play();  // (600, 80)
    EXPECT_EQ(startScreenShown, 0);
}

TEST(StartScreen, PlayAreaBoundsAreWindowPixels)
{
    // The start picture's areas are tested on the window's own pixels, with
    // no offset of the picture and no 10 added to the row: (681, 106) and
    // (790, 150) lie on the play area only when shifted by (130, 45).
    const struct { int x, y; bool plays; } cases[] = {
        {551, 61, true},   {669, 110, true},  {551, 110, true},  {669, 61, true},
        {670, 110, false}, {669, 111, false}, {681, 106, false}, {790, 150, false},
    };
    for (const auto& c : cases) {
        // A fresh session for each case, because a click that starts play leaves the start screen
        // behind.
        WindowSession s(1);
        s.click(c.x, c.y);
        EXPECT_EQ(startScreenShown, c.plays ? 0 : 1) << c.x << "," << c.y;
    }
}

TEST(StartScreen, PlayGoesToTheLargeTableAndDealsTheFirstHand)
{
    WindowSession s(3, 1280, 1024);
    s.play();
    EXPECT_EQ(s.form().menu(), &s.form().MainMenu1);
    EXPECT_EQ(s.form().width(), 1000);
    EXPECT_EQ(s.form().height(), 750);
    // Worked out, (1280 - 1000) / 2 = 140 and (1024 - 30 - 750) / 2 = 122.
    EXPECT_EQ(s.form().left(), 140);  // centred, 30 pixels of taskbar kept free below
    EXPECT_EQ(s.form().top(), 122);
    EXPECT_EQ(layoutOffsetX, 100);
    EXPECT_EQ(layoutOffsetY, 70);
    EXPECT_EQ(layoutOffsetLow, 145);
    EXPECT_EQ(gameKind, 1);
    EXPECT_EQ(gameSpeed, 24);
    EXPECT_EQ(gameStarted, 1);
    EXPECT_EQ(soundOn, 0);
    EXPECT_EQ(tableUpdateState, 0);
    EXPECT_FALSE(s.form().Edit1.visible());
    EXPECT_TRUE(s.form().TrackBar2.visible());
    EXPECT_TRUE(s.form().Stak1.visible());
    EXPECT_TRUE(s.form().TournamentStart1.enabled());
    // State 5 is the finished hand, so a value below it means that the hand is still being played.
    EXPECT_LT(game.handState, 5);
    EXPECT_NE(game.humanHoleCards[0].suit, -1);
    EXPECT_TRUE(drawn("card_shr.bmp"));
}

TEST(StartScreen, SoundButtonChoiceIsTakenWhenPlayStarts)
{
    WindowSession s(1);
    // The click moves the mark from one radio button to the other, while soundOn keeps its value
    // until play reads the choice.
    s.form().RadioButton1.click();
    EXPECT_FALSE(s.form().RadioButton2.checked());
    EXPECT_EQ(soundOn, 0);
    s.play();
    EXPECT_EQ(soundOn, 1);
}

TEST(StartScreen, NameBoxKeepsSevenCharactersForTheNameAndSeventeenForTheLongName)
{
    WindowSession s(1);
    s.form().Edit1.setText("Maximilian Alexander Long");
    EXPECT_STREQ(playerName, "Maximil");
    EXPECT_STREQ(playerNameLong, "Maximilian Alexan");
    // A short name after a long one shows that nothing of "Maximil" stays behind the new text.
    s.form().Edit1.setText("Bo");
    EXPECT_STREQ(playerName, "Bo");
}

TEST(StartScreen, MailLinkOpensTheContactAddressAndLightsUp)
{
    WindowSession s(1);
    platform::hooks().scriptShellResult(true);
    s.click(600, 285);  // on the link
    const auto opened = platform::hooks().entries(platform::LogKind::ShellOpen);
    ASSERT_EQ(opened.size(), 1u);
    // rfind with start position 0 can match at the front alone, so this is a test for the prefix.
    EXPECT_EQ(opened[0].name.rfind("mailto:", 0), 0u);
    EXPECT_EQ(messageBoxes("Notice"), 0);
    s.form().Label58.OnMouseMove(0, 5, 5);
    EXPECT_EQ(s.form().Label58.font().colour, platform::colours::red);
    s.form().Label58.OnMouseLeave();
    EXPECT_EQ(s.form().Label58.font().colour, platform::colours::yellow);
}

// With no mail program to take the link, a message box gives the address.
TEST(StartScreen, MailLinkWithNoMailProgramShowsTheAddress)
{
    WindowSession s(1);
    platform::hooks().scriptShellResult(false);
    s.click(600, 285);
    const auto boxes = platform::hooks().entries(platform::LogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    // at(0) throws, and so fails the test, if the click tried no link. The box is then searched
    // for the very address that was tried, without its "mailto:".
    const std::string link = platform::hooks().entries(platform::LogKind::ShellOpen).at(0).name;
    EXPECT_NE(boxes[0].name.find(link.substr(std::string("mailto:").size())), std::string::npos) << boxes[0].name;
    EXPECT_EQ(startScreenShown, 1);
}

TEST(RestoreOffer, FindsTheAutosaveWhoseNameDiffersInCase)
{
    // Saved as "hBob..." after the name was capitalised at a new hand; the
    // player types the name in small letters the next time.
    ScopedFile saved("hBobcase.lft");
    WindowSession s(1);
    s.form().Edit1.setText("bobcase");
    // The offer appears inside the play click, so its answer has to be waiting by then.
    platform::hooks().scriptAnswer(platform::Answer::Cancel);
    s.play();
    EXPECT_EQ(messageBoxes("Offer"), 1);
    EXPECT_EQ(gameStarted, 1);  // Cancel: a fresh game
}

TEST(RestoreOffer, GuestsAndMissingFilesAreNotOffered)
{
    // The two names fail for different reasons: "Guest" has a file but is not offered it, while
    // "Nosave1" has none. "Nosave1" is seven characters long, so the name box does not shorten it.
    ScopedFile guestFile("hGuest.lft");
    for (const char* name : {"Guest", "Nosave1"}) {
        WindowSession s(1);
        s.form().Edit1.setText(name);
        s.play();
        EXPECT_EQ(messageBoxes("Offer"), 0) << name;
        EXPECT_EQ(gameStarted, 1) << name;
    }
}

TEST(StartScreen, RightClickStartsPlayLikeALeftClick)
{
    WindowSession s(1);
    s.click(600, 80, platform::MouseButton::Right);
    EXPECT_EQ(startScreenShown, 0);
    EXPECT_EQ(gameStarted, 1);
}
