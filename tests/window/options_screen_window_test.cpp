// The options screen driven by the player's clicks: the choices, the line-up
// and OK back to the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/test_hooks.h"
#include "presentation/options_screen.h"
#include "presentation/window_state.h"
#include "tournament/table_seats.h"
#include "window_session.h"

namespace {

constexpr platform::Colour kHighlight = platform::Colour::rgb(0x800000);

// A click at a position of the options page (x, row = y + 10).
void clickOptions(WindowSession& s, int x, int row) { s.click(x + layoutOffsetX, row - 10 + layoutOffsetY); }

// The middle of box i of each group, and of a character's box.
void clickCount(WindowSession& s, int i) { clickOptions(s, 201 + 80 * (i % 2), 108 + 80 * (i / 2)); }
void clickCash(WindowSession& s, int i) { clickOptions(s, 201 + 80 * (i % 2), 318 + 80 * (i / 2)); }
void clickBigBlind(WindowSession& s, int i) { clickOptions(s, 41 + 78 * (i % 2), 108 + 80 * (i / 2)); }
void clickRaiseCap(WindowSession& s, int i) { clickOptions(s, 41 + 78 * (i % 2), 318 + 80 * (i / 2)); }
void clickCharacter(WindowSession& s, int k) { clickOptions(s, 368 + 125 * (k % 4), 128 + 120 * (k / 4)); }
void clickOk(WindowSession& s) { clickOptions(s, 690, 500); }

platform::Colour pagePixel(WindowSession& s, int x, int y)
{
    return platform::simulate::screenPixel(s.form(), x + layoutOffsetX, y + layoutOffsetY);
}

// The highlight band on the left edge of a box of the middle column.
platform::Colour cashBox(WindowSession& s, int i) { return pagePixel(s, 170 + 78 * (i % 2), 300 + 80 * (i / 2)); }
platform::Colour characterBand(WindowSession& s, int k) { return pagePixel(s, 336 + 125 * (k % 4), 130 + 120 * (k / 4)); }

std::string seatName(int seat) { return game.seatProfiles[seat].name; }

int occupiedComputerSeats()
{
    int n = 0;
    for (int s = 0; s < 9; ++s)
        if (!game.seatEmpty[s]) ++n;
    return n;
}

std::vector<std::string> messages(const char* caption)
{
    std::vector<std::string> texts;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::MessageBox))
        if (e.extra == caption) texts.push_back(e.name);
    return texts;
}

int played(const char* file)
{
    int n = 0;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Sound))
        if (e.name == file) ++n;
    return n;
}

// A game at the table with the options screen open.
struct OptionsSession : WindowSession {
    explicit OptionsSession(unsigned seed, int tableSeats = 9, int screenWidth = 1024, int screenHeight = 768)
        : WindowSession(seed, screenWidth, screenHeight)
    {
        if (tableSeats == 10) click(600, 40);
        play();
        key("F7");
    }
};

}  // namespace

TEST(OptionsScreen, SetupHidesTheTableControlsAndDrawsTheWholePage)
{
    OptionsSession s(1);
    EXPECT_EQ(screenMode, 5);
    EXPECT_EQ(game.optionsSection, 0);
    TForm1& f = s.form();
    for (const platform::Control* c :
         std::initializer_list<const platform::Control*>{&f.TrackBar1, &f.TrackBar2, &f.Stak1, &f.Stak4, &f.Bevel1})
        EXPECT_FALSE(c->visible());
    int characterTiles = 0, okButtons = 0;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw)) {
        if (e.name == "alum.bmp") ++characterTiles;
        if (e.name == "knp12.bmp" && e.x == 588 + layoutOffsetX && e.y == 440 + layoutOffsetY) ++okButtons;
    }
    EXPECT_GE(characterTiles, 12);
    EXPECT_GE(okButtons, 1);
    // The default line-up is selected; the page is white where nothing stands.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(characterBand(s, k) == kHighlight, k <= 8 && k != 5) << k;
    EXPECT_EQ(pagePixel(s, 200, 560), platform::colours::white);
}

TEST(OptionsScreen, LowerCashChangesTheStacksAndTheBigBlindChoices)
{
    OptionsSession s(2);
    clickBigBlind(s, 2);
    ASSERT_EQ(game.bigBlind, 100);
    const int humanChips = game.stack[9];
    clickCash(s, 0);
    EXPECT_EQ(game.initialStake, 1000);
    EXPECT_EQ(game.stack[9], humanChips - 3000);
    EXPECT_EQ(std::vector<int>(game.bigBlindOptions, game.bigBlindOptions + 4), (std::vector<int>{20, 30, 40, 60}));
    EXPECT_EQ(game.bigBlind, 60) << "a big blind above every choice becomes the largest";
    EXPECT_EQ(std::vector<int>(game.raiseCapOptions, game.raiseCapOptions + 4), (std::vector<int>{2, 3, 4, 999}));
    EXPECT_EQ(cashBox(s, 0), kHighlight);
    EXPECT_NE(cashBox(s, 3), kHighlight);

    clickCash(s, 3);
    EXPECT_EQ(game.initialStake, 4000);
    EXPECT_EQ(game.stack[9], humanChips);
    EXPECT_EQ(cashBox(s, 3), kHighlight);
    EXPECT_NE(cashBox(s, 0), kHighlight);
    EXPECT_EQ(game.bigBlind, 20) << "60 is no choice at 4000: below the largest, it becomes the smallest";
}

TEST(OptionsScreen, RaiseCapAndMaximumBetChoices)
{
    OptionsSession s(3);
    clickRaiseCap(s, 3);
    EXPECT_EQ(game.raiseCap, 999);
    clickRaiseCap(s, 0);
    EXPECT_EQ(game.raiseCap, 2);
    // A restored game that counts a maximum bet instead offers amounts.
    game.countBetsMode = 0;
    clickCash(s, 1);
    EXPECT_EQ(std::vector<int>(game.raiseCapOptions, game.raiseCapOptions + 4), (std::vector<int>{100, 200, 300, 500}));
    EXPECT_EQ(game.raiseCap, 100);
}

TEST(OptionsScreen, OkAfterOnlyABigBlindChangeKeepsTheHand)
{
    OptionsSession s(4);
    const int cards[2] = {game.humanCard(0), game.humanCard(1)};
    const int state = game.handState;
    clickBigBlind(s, 0);
    EXPECT_EQ(game.bigBlind, 20);
    EXPECT_EQ(game.optionsDirty, 0);
    clickOk(s);
    EXPECT_EQ(screenMode, 0);
    EXPECT_EQ(game.handState, state);
    EXPECT_EQ(game.humanCard(0), cards[0]);
    EXPECT_EQ(game.humanCard(1), cards[1]);
    EXPECT_TRUE(s.form().TrackBar2.visible());
    EXPECT_TRUE(s.form().Stak1.visible());
}

TEST(OptionsScreen, FiveOpponentsRebuildTheLineUpAndOkDealsANewHand)
{
    OptionsSession s(5);
    platform::hooks().clearLog();
    clickCount(s, 1);
    const char* const lineUp[5] = {"Kirk", "Darren", "Kim", "Sol", "Linda"};
    for (int seat = 0; seat < 5; ++seat) {
        EXPECT_EQ(seatName(seat), lineUp[seat]);
        EXPECT_FALSE(game.seatEmpty[seat]);
    }
    for (int seat = 5; seat < 9; ++seat) EXPECT_TRUE(game.seatEmpty[seat]) << seat;
    for (int seat : {0, 1, 2, 3, 4, 9}) EXPECT_EQ(game.stack[seat], game.initialStake) << seat;
    EXPECT_EQ(game.tableSize, 6);
    EXPECT_EQ(game.optionsDirty, 1);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(characterBand(s, k) == kHighlight, k < 5) << k;

    clickOk(s);
    EXPECT_EQ(screenMode, 0);
    EXPECT_EQ(game.optionsDirty, 0);
    EXPECT_LT(game.handState, kHandOver);
    EXPECT_EQ(game.playersInHand, 6);
    EXPECT_EQ(occupiedComputerSeats(), 5);
    EXPECT_EQ(game.pot, game.bet[0] + game.bet[1] + game.bet[2] + game.bet[3] + game.bet[4] + game.bet[9]);
}

TEST(OptionsScreen, FullTableWarnsAndASwapSeatsTheNewcomerInTheFreedSeat)
{
    OptionsSession s(6, 10);
    ASSERT_EQ(game.tableSize, 10);
    soundOn = 1;
    platform::hooks().clearLog();
    clickCharacter(s, 9);  // Ross
    EXPECT_EQ(played("rise.wav"), 1);
    EXPECT_EQ(messages("Warning"),
              (std::vector<std::string>{"There are 10 players in the game. If you'd like to play with other player:\n"
                                        "Step 1 - remove one of 9 opponents;\nStep 2: add desired player."}));
    EXPECT_EQ(game.opponentInUse[9], 0);
    EXPECT_EQ(game.tableSize, 10);
    soundOn = 0;  // the new hand's sounds would play to their end

    clickCharacter(s, 3);  // Sol leaves seat 3
    EXPECT_TRUE(game.seatEmpty[3]);
    EXPECT_EQ(seatName(3), "Nobody ");
    EXPECT_EQ(game.tableSize, 9);
    clickCharacter(s, 9);
    EXPECT_FALSE(game.seatEmpty[3]);
    EXPECT_EQ(seatName(3), "Ross");
    EXPECT_EQ(game.seatProfiles[3].bluff, characterTable[9].bluff);
    EXPECT_EQ(game.stack[3], game.initialStake);
    EXPECT_EQ(game.tableSize, 10);
    EXPECT_EQ(characterBand(s, 9), kHighlight);
    EXPECT_NE(characterBand(s, 3), kHighlight);
    EXPECT_EQ(messages("Warning").size(), 1u);

    clickOk(s);
    EXPECT_EQ(screenMode, 0);
    EXPECT_FALSE(game.seatEmpty[3]);
    EXPECT_EQ(seatName(3), "Ross");
}

TEST(OptionsScreen, EightSeatScreenWarnsOfEightPlayers)
{
    OptionsSession s(7, 8, 800, 600);
    ASSERT_EQ(largestTable(), 8);
    clickCount(s, 3);  // 7 opponents
    ASSERT_EQ(game.tableSize, 8);
    clickCharacter(s, 11);
    const std::vector<std::string> warnings = messages("Warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].substr(0, 33), "There are 8 players in the game. ");
    EXPECT_NE(warnings[0].find("remove one of 7 opponents"), std::string::npos);
}

// OK without a change of the line-up goes back to the hand, whatever the
// selection flags say; and a click that is not on the number of players
// never reseats the table.
TEST(OptionsScreen, OkWithoutALineUpChangeAlwaysReturnsAndKeepsTheHand)
{
    for (const bool blindFirst : {false, true}) {
        OptionsSession s(8);
        const int cards[2] = {game.humanCard(0), game.humanCard(1)};
        const std::vector<int> stacks(game.stack, game.stack + 10);
        game.opponentInUse[11] = 1;  // a flag that agrees with no seat
        if (blindFirst) clickBigBlind(s, 0);
        EXPECT_EQ(game.optionsDirty, 0) << blindFirst;
        clickOk(s);
        EXPECT_EQ(screenMode, 0) << blindFirst;
        EXPECT_TRUE(s.form().TrackBar2.visible()) << blindFirst;
        EXPECT_EQ(game.humanCard(0), cards[0]) << blindFirst;
        EXPECT_EQ(game.humanCard(1), cards[1]) << blindFirst;
        EXPECT_EQ(std::vector<int>(game.stack, game.stack + 10), stacks) << blindFirst;
    }
}

// Whatever the flags were left at, the page opens highlighting exactly the
// characters who sit at the table.
TEST(OptionsScreen, OpensShowingTheLineUpAtTheTable)
{
    WindowSession s(17);
    s.play();
    // Flags by seat, as the player-count column leaves them, over a table
    // where Ross has taken Kirk's seat.
    game.seatProfiles[0].assign(1, 6, 4, "Ross");
    for (int k = 0; k < 12; ++k) game.opponentInUse[k] = k < 9 && !game.seatEmpty[k] ? 1 : 0;
    s.key("F7");
    ASSERT_EQ(screenMode, 5);
    for (int k = 0; k < 12; ++k) {
        bool seated = false;
        for (int seat = 0; seat < 9; ++seat)
            if (!game.seatEmpty[seat] && seatName(seat) == characterTable[k].name) seated = true;
        EXPECT_EQ(characterBand(s, k) == kHighlight, seated) << characterTable[k].name;
    }
    EXPECT_EQ(selectedCharacterCount(), game.tableSize - 1);
}

// A click refused because the table is full marks nothing changed: OK after
// it and a change of the initial cash keeps the hand.
TEST(OptionsScreen, ARefusedCharacterClickChangesNothing)
{
    OptionsSession s(18, 10);
    ASSERT_EQ(game.tableSize, 10);
    const int cards[2] = {game.humanCard(0), game.humanCard(1)};
    const int state = game.handState;
    clickCharacter(s, 10);  // Ali: the table is full
    ASSERT_EQ(messages("Warning").size(), 1u);
    EXPECT_EQ(game.optionsDirty, 0);
    EXPECT_EQ(game.opponentInUse[10], 0);
    clickCash(s, 2);
    clickOk(s);
    EXPECT_EQ(screenMode, 0);
    EXPECT_EQ(game.handState, state);
    EXPECT_EQ(game.humanCard(0), cards[0]);
    EXPECT_EQ(game.humanCard(1), cards[1]);
}

// The eight-seat layout shows computer seats 0 to 5 and 8 only: whatever the
// number of players and the characters chosen, nobody sits at seat 6 or 7.
TEST(OptionsScreen, NarrowScreenSeatsOnlyTheSeatsItShows)
{
    OptionsSession s(19, 8, 800, 600);
    const auto check = [](const std::string& step) {
        EXPECT_TRUE(game.seatEmpty[6]) << step;
        EXPECT_TRUE(game.seatEmpty[7]) << step;
        EXPECT_EQ(occupiedComputerSeats(), game.tableSize - 1) << step;
        EXPECT_EQ(selectedCharacterCount(), game.tableSize - 1) << step;
    };
    // The number of players: 2, 4, 6, 8 for boxes 0..3.
    for (const int box : {3, 2, 3, 0, 3, 1}) {
        clickCount(s, box);
        ASSERT_EQ(game.tableSize, 2 + 2 * box);
        check("box " + std::to_string(box));
    }
    // From four players up to the full table one character at a time.
    for (const int k : {9, 10, 11, 8}) {
        clickCharacter(s, k);
        check("character " + std::to_string(k));
    }
    EXPECT_EQ(game.tableSize, 8);
    clickCharacter(s, 0);  // Kirk leaves, Pablo comes
    clickCharacter(s, 7);
    check("swap");
    EXPECT_EQ(seatName(0), "Pablo");
}

// A tournament's line-up and chips belong to its tables: there only the big
// blind and the raise cap can be chosen.
TEST(OptionsScreen, InATournamentOnlyTheBlindAndTheCapCanBeChosen)
{
    OptionsSession s(9);
    tournamentMode = 1;
    int stacks[10], empty[10];
    std::memcpy(stacks, game.stack, sizeof stacks);
    std::memcpy(empty, game.seatEmpty, sizeof empty);
    const int tableSize = game.tableSize;
    game.opponentInUse[11] = 1;  // even a mismatched line-up is not rebuilt
    clickCash(s, 0);
    clickCount(s, 1);
    clickCharacter(s, 0);
    clickCharacter(s, 10);
    EXPECT_EQ(game.initialStake, 4000);
    EXPECT_EQ(game.tableSize, tableSize);
    EXPECT_EQ(std::vector<int>(game.stack, game.stack + 10), std::vector<int>(stacks, stacks + 10));
    EXPECT_EQ(std::vector<int>(game.seatEmpty, game.seatEmpty + 10), std::vector<int>(empty, empty + 10));
    EXPECT_EQ(game.optionsDirty, 0);
    clickBigBlind(s, 3);
    clickRaiseCap(s, 1);
    EXPECT_EQ(game.bigBlind, 160);
    EXPECT_EQ(game.raiseCap, 3);
}

// An opponent knocked out of a tournament leaves the live table with one
// selected opponent fewer than its size; as the line-up cannot be changed
// there, OK still returns to the table.
TEST(OptionsScreen, InATournamentOkReturnsAfterAnOpponentWasKnockedOut)
{
    WindowSession s(13, 1280, 1024);
    s.play();
    s.form().P72_6.click();
    s.idle();
    clearHumanTableSeat(game, 0);
    ASSERT_NE(game.tableSize - 1, selectedCharacterCount());
    s.key("F7");
    ASSERT_EQ(screenMode, 5);
    clickOk(s);
    EXPECT_EQ(screenMode, 0);
    EXPECT_TRUE(s.form().TrackBar2.visible());
    EXPECT_EQ(tournamentMode, 1);
}

// The tournament's blinds follow its clock alone: after OK, as after the
// set-up, the big-blind buttons are gone, so no click can change the big
// blind in the middle of a hand; the bet slider's minimum stays the blind.
TEST(OptionsScreen, InATournamentOkKeepsTheBigBlindButtonsHidden)
{
    for (bool changeCap : {false, true}) {
        WindowSession s(17, 1280, 1024);
        s.play();
        s.form().N81_9.click();
        s.idle();
        const platform::Button* buttons[] = {&s.form().Stak1, &s.form().Stak2, &s.form().Stak3, &s.form().Stak4};
        for (const platform::Button* b : buttons) ASSERT_FALSE(b->visible()) << "hidden by the set-up";
        const int bigBlind = game.bigBlind;
        s.key("F7");
        ASSERT_EQ(screenMode, 5);
        if (changeCap) clickRaiseCap(s, 1);
        clickOk(s);
        s.idle();
        EXPECT_EQ(screenMode, 0);
        for (const platform::Button* b : buttons) EXPECT_FALSE(b->visible()) << (changeCap ? "cap changed" : "no change");
        EXPECT_TRUE(s.form().TrackBar2.visible());
        EXPECT_EQ(game.bigBlind, bigBlind);
        EXPECT_EQ(tournamentMode, 1);
    }
}

// Lowering the initial cash takes the difference off every stack, but no
// seat is left with less than it has already bet in the hand.
TEST(OptionsScreen, LowerCashNeverLeavesAStackBelowItsBet)
{
    OptionsSession s(10);
    game.stack[9] = 1500;
    game.bet[9] = 400;
    clickCash(s, 0);
    EXPECT_EQ(game.stack[9], 400);
    for (int seat = 0; seat < 10; ++seat)
        if (!game.seatEmpty[seat]) {
            EXPECT_GE(game.stack[seat], game.bet[seat]) << seat;
        }
}

// On the eight-seat screen seat 8 is above every table size too: a new
// number of players leaves nobody there.
TEST(OptionsScreen, NarrowScreenRebuildLeavesNoPlayerAtSeatEight)
{
    OptionsSession s(11, 8, 800, 600);
    ASSERT_FALSE(game.seatEmpty[8]);
    clickCount(s, 1);  // 3 opponents
    EXPECT_EQ(game.tableSize, 4);
    EXPECT_TRUE(game.seatEmpty[8]);
    EXPECT_EQ(occupiedComputerSeats(), 3);
}

TEST(OptionsScreen, DescriptionsStayInsideTheirColumns)
{
    OptionsSession s(12);
    platform::Canvas& canvas = s.form().canvas();
    canvas.setFontName("MS Serif");
    canvas.setFontSize(8);
    for (int k = 0; k < 12; ++k) {
        const CharacterEntry& c = characterTable[k];
        // The next column's description, or the page's frame on the right.
        const int limit = k % 4 == 3 ? 790 : std::min(characterTable[k + 1].firstX, characterTable[k + 1].secondX);
        EXPECT_LT(c.firstX + canvas.textWidth(c.firstLine), limit) << c.firstLine;
        EXPECT_LT(c.secondX + canvas.textWidth(c.secondLine), limit) << c.secondLine;
    }
}

TEST(OptionsScreen, OkAfterTheFirstSeatLeftPostsTheBlindsAtOccupiedSeats)
{
    OptionsSession s(13);
    clickCharacter(s, 0);  // Kirk leaves seat 0
    ASSERT_TRUE(game.seatEmpty[0]);
    clickOk(s);
    EXPECT_EQ(game.bet[0], 0);
    EXPECT_EQ(game.stack[0], 0);
    int bets = 0, blinds = 0;
    for (int seat = 0; seat < 10; ++seat) {
        if (game.seatEmpty[seat]) {
            EXPECT_EQ(game.bet[seat], 0) << seat;
            continue;
        }
        bets += game.bet[seat];
        EXPECT_GE(game.stack[seat], game.bet[seat]) << seat;
        if (game.bet[seat] > 0) ++blinds;
    }
    EXPECT_GE(blinds, 2);
    EXPECT_EQ(game.pot, bets);
}

// A stake that none of the choices belongs to (a restored game's) leaves
// the choices as they were; choices never filled leave the big blind alone.
TEST(OptionsScreen, AnUnknownStakeKeepsTheBigBlind)
{
    WindowSession s(14);
    s.play();
    game.initialStake = 1500;
    for (int i = 0; i < 4; ++i) game.bigBlindOptions[i] = game.raiseCapOptions[i] = 0;
    s.key("F7");
    EXPECT_EQ(game.bigBlind, 40);
    EXPECT_EQ(game.raiseCap, 4);
}

// The pot's chip column belongs to the table: a repaint of the options
// screen in the middle of a hand draws none over the choice boxes.
TEST(OptionsScreen, ARepaintInTheMiddleOfAHandDrawsNoPotColumn)
{
    OptionsSession s(15);
    ASSERT_NE(game.handState, kHandOver);
    potChips = 1230;
    platform::hooks().clearLog();
    s.form().invalidate();
    s.idle();
    int page = 0;
    for (const platform::LogEntry& e : platform::hooks().entries(platform::LogKind::Draw)) {
        EXPECT_NE(e.x, 150 + layoutOffsetX) << e.name << " at " << e.y;
        if (e.name == "knp12.bmp") ++page;
    }
    EXPECT_EQ(page, 1) << "the repaint draws the whole page";
}
