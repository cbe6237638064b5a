#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "platform/test_hooks.h"
#include "presentation/game_file.h"
#include "presentation/window_state.h"
#include "support/game_file_tokens.h"
#include "support/headless_table.h"
#include "support/headless_tournament.h"
#include "support/table_builder.h"

namespace {

using game_file::FileGlobals;

// Where each of the 41 groups begins, as a token index from 0.
constexpr std::array<int, 41> kGroupStart = {
    0,    72,   80,   90,   100,  190,  5590, 6190, 6314, 6315, 6325, 6375, 6425, 6475,
    6485, 6495, 6505, 6515, 6525, 6535, 6537, 6538, 6548, 6550, 6586, 6646, 6658, 6664,
    6669, 6729, 6733, 6737, 6749, 6754, 6758, 6798, 6799, 7039, 7049, 7050, 7060,
};

std::size_t at(int group, int offset = 0) { return static_cast<std::size_t>(kGroupStart[group - 1] + offset); }

// A ten-seat No Limit hand on the flop, dealt from the seed: two seats have
// bet, one has folded, one is all-in and the human is still to act; each
// group's first entry holds a value that tells it apart.
void midHand(unsigned seed)
{
    table::setUp(10, 40, kNoLimit, 4000, seed);
    table::dealCards();
    street = 1;
    game.handState = 4;
    for (int s = 0; s < 10; ++s) {
        game.handBasic.mark[s][0] = game.handBasic.mark[s][1] = 1;
        game.handBasic.kind[s] = 1;
        game.handBasic.value[s] = 200 + s;
    }
    table::putsIn(0, 120, kActionRaise);
    table::putsIn(1, 120, kActionCall);
    table::folds(2);
    game.allInRecord[3] = {2, 350};
    table::putsIn(3, 4000, kActionFold);
    game.outOfBetting[3] = 1;
    game.toAct[0] = game.toAct[1] = game.toAct[3] = 0;
    game.stack[0] = 1111;
    game.handBasic.kind[0] = 7;
    game.handStrait.value[0] = 1305;
    game.humanActionCount = 33;
    game.seatResult[0] = 44;
    game.computersInStreet = 8;
    game.seatProfiles[0].assign(9, 2, 7, "Nobody ");
    handTiebreak[0] = 1210;
    handRanks[1] = -101;
    game.raiseCapOptions[0] = 2;
    game.bigBlindOptions[0] = 20;
    game.freeSeats[0] = 7;
    game.initialStake = 3000;
    game.raisePanelAmount = 360;
    game.loopSeat = 6;
    game.firstSeat = 2;
    game.lastActorSeat = 1;
    game.boardValue[0] = 1300;
    game.boardStraightCode = 121110;
    for (int c = 0; c < 12; ++c) std::strcpy(game.characterNames[c], characterTable[c].name);
    screenMode = 0;
    game.lastComputerAction = kActionRaise;
    game.optionsSection = 16;
    game.lastRaiseAmount = 321;
    game.allInCount = 1;
    game.raisesInStreet[0] = 3;
    game.raisesAtLastBet[0] = 2;
    std::strcpy(playerName, "Tester");
    game.potEligible[0][0] = 8;
    game.potWinnings[0][0] = 55;
    game.potLevel[0] = 120;
    game.potParts[0][0] = 360;
    game.potEligible[1][0] = -1;
    game.lastBet[0] = 222;
    game.pot = 4240;
    std::strcpy(game.seatAmountText[0], "120");
    betPanelRepaintState = 75;
    betControlsLocked = 117;
    savedHandState = 4;
    suppressReopen = 1;
}

std::string fileOfTheGame() { return game_file::write(game, game_file::liveGlobals()); }

// The engine object's bytes and the file's globals, to show that nothing
// at all changed.
struct Snapshot {
    std::vector<unsigned char> bytes;
    FileGlobals globals;

    static Snapshot of(const Game& g, const FileGlobals& w)
    {
        Snapshot s{std::vector<unsigned char>(sizeof(Game)), w};
        std::memcpy(s.bytes.data(), static_cast<const void*>(&g), sizeof(Game));
        return s;
    }
    bool same(const Game& g, const FileGlobals& w) const
    {
        return std::memcmp(bytes.data(), static_cast<const void*>(&g), sizeof(Game)) == 0 &&
               std::memcmp(&globals, &w, sizeof w) == 0;
    }
};

// Reads a file's tokens over the running game: why it is refused ("" when
// it is taken), and whether the game stayed exactly as it was.
struct ReadOver {
    std::string reason;
    bool untouched;
};

ReadOver readOverTheGame(const std::vector<std::string>& tokens)
{
    const Snapshot before = Snapshot::of(game, game_file::liveGlobals());
    FileGlobals w = game_file::liveGlobals();
    std::string reason = game_file::read(joined(tokens), game, w);
    return {reason, before.same(game, w)};
}

#define EXPECT_SAME_MEMBER(member) \
    EXPECT_EQ(std::memcmp(&restored.member, &saved.member, sizeof saved.member), 0) << #member

}  // namespace

TEST(GameFile, HoldsItsGroupsInTheirOrderWithOneBlankAfterEveryToken)
{
    midHand(11);
    const std::string text = fileOfTheGame();
    ASSERT_EQ(text.back(), ' ');
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(' '), text.find_first_not_of("-0123456789"));  // no header
    const std::vector<std::string> t = tokensOf(text);
    ASSERT_EQ(t.size(), 7064u);

    const Card& hole = game.holeCards[0][0];
    const Card& combo = game.combinations[1][2][3];
    const struct { std::size_t index; std::string token; } cases[] = {
        {at(1), std::to_string(hole.suit)},
        {at(1, 1), std::to_string(hole.rank)},
        {at(2), std::to_string(game.humanHoleCards[0].suit)},
        {at(3, 9), std::to_string(game.board[4].rank)},
        // combination, seat, card, the first slowest
        {at(6, ((1 * 9 + 2) * 5 + 3) * 2), std::to_string(combo.suit)},
        {at(8, 20), std::to_string(game.workBlock[10].suit)},
        {at(9), "4"},
        {at(10), "1111"},
        {at(14), "7"},
        {at(18), "1305"},
        {at(20), "1"},
        {at(20, 1), "1"},
        {at(21), "33"},
        {at(22), "44"},
        {at(23), "8"},
        {at(24), "9"},
        {at(24, 2), "7"},
        {at(24, 3), "Nobody"},
        {at(25), "1210"},
        {at(25, 7), "-101"},
        {at(26, 1), "2"},
        {at(26, 2), "20"},
        {at(27), "7"},
        {at(28), "3000"},
        {at(28, 2), "40"},
        {at(28, 3), "10"},
        {at(29), "20"},
        {at(29, 2), "120"},
        {at(30), "6"},
        {at(30, 1), "360"},
        {at(30, 2), "2"},
        {at(31), "1300"},
        {at(31, 3), "121110"},
        {at(32), "Kirk"},
        {at(33, 1), "1"},
        {at(33, 3), "20"},
        {at(33, 4), "16"},
        {at(34), "321"},
        {at(34, 3), "3"},
        {at(35), "3"},
        {at(35, 1), "2"},
        {at(35, 3 * 4 + 2), "2"},
        {at(35, 3 * 4 + 3), "350"},
        {at(36), "Tester"},
        {at(37), "8"},
        {at(37, 1), "55"},
        {at(37, 20), "120"},
        {at(37, 21), "360"},
        {at(37, 24), "-1"},
        {at(38), "222"},
        {at(39), "4240"},
        {at(40), "120"},
        {at(40, 1), "_"},
        {at(41), "75"},
        {at(41, 1), "117"},
        {at(41, 2), "4"},
        {at(41, 3), "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(t[c.index], c.token) << "token " << c.index;
}

TEST(GameFile, EmptySeatProfileIsWrittenWithItsTrailingBlankAndReadsBackWithout)
{
    midHand(12);
    const std::string text = fileOfTheGame();
    EXPECT_NE(text.find(" Nobody  "), std::string::npos);
    FileGlobals w = game_file::liveGlobals();
    ASSERT_EQ(game_file::read(text, game, w), "");
    EXPECT_STREQ(game.seatProfiles[0].name, "Nobody");
}

TEST(GameFile, StringsThatWouldNotStayOneTokenAreWrittenSoTheyDo)
{
    midHand(13);
    const struct { const char* name; const char* readsBack; } cases[] = {
        {"", "_"}, {"Bo B", "Bo_B"}, {" Al", "Al"}, {"a\tb c", "a_b_c"}, {"   ", "_"},
    };
    for (const auto& c : cases) {
        std::strcpy(playerName, c.name);
        const std::string text = fileOfTheGame();
        EXPECT_EQ(tokensOf(text).size(), 7064u) << '"' << c.name << '"';
        FileGlobals w = game_file::liveGlobals();
        ASSERT_EQ(game_file::read(text, game, w), "") << '"' << c.name << '"';
        EXPECT_STREQ(w.playerName, c.readsBack);
    }
}

TEST(GameFile, RoundTripRestoresEveryMemberOfTheFileAndNothingElse)
{
    midHand(14);
    std::strcpy(game.seatProfiles[0].name, "Sol");  // no blank for an exact round trip
    const std::string text = fileOfTheGame();
    const auto savedCopy = std::make_unique<Game>(game);
    const Game& saved = *savedCopy;
    const FileGlobals savedGlobals = game_file::liveGlobals();

    // Another game is running when the file is read; what the file does not
    // hold must stay as that game has it.
    midHand(99);
    game.handState = 0;
    game.tournamentChips[5] = 777;
    game.comboBasic[3].value[2] = 305;
    game.handValues[4][1] = 1402;
    game.boardSuitCode = 31;
    game.allInHappened = 1;
    game.opponentInUse[11] = 1;
    game.freeSeats[8] = 3;
    const auto before = std::make_unique<Game>(game);
    FileGlobals w = game_file::liveGlobals();
    ASSERT_EQ(game_file::read(text, game, w), "");

    const Game& restored = game;
    EXPECT_SAME_MEMBER(holeCards);
    EXPECT_SAME_MEMBER(humanHoleCards);
    EXPECT_SAME_MEMBER(board);
    EXPECT_SAME_MEMBER(humanHand);
    EXPECT_SAME_MEMBER(seatHand);
    EXPECT_SAME_MEMBER(combinations);
    EXPECT_SAME_MEMBER(humanCombos);
    EXPECT_SAME_MEMBER(workBlock);
    EXPECT_SAME_MEMBER(handState);
    EXPECT_SAME_MEMBER(stack);
    EXPECT_SAME_MEMBER(handBasic.mark);
    EXPECT_SAME_MEMBER(handStrait.mark);
    EXPECT_SAME_MEMBER(handFlash.mark);
    EXPECT_SAME_MEMBER(handBasic.kind);
    EXPECT_SAME_MEMBER(handStrait.kind);
    EXPECT_SAME_MEMBER(handFlash.kind);
    EXPECT_SAME_MEMBER(handBasic.value);
    EXPECT_SAME_MEMBER(handStrait.value);
    EXPECT_SAME_MEMBER(handFlash.value);
    EXPECT_SAME_MEMBER(humanActionCount);
    EXPECT_SAME_MEMBER(seatResult);
    EXPECT_SAME_MEMBER(computersInStreet);
    EXPECT_SAME_MEMBER(flowMode);
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(restored.seatProfiles[s].bluff, saved.seatProfiles[s].bluff);
        EXPECT_EQ(restored.seatProfiles[s].aggression, saved.seatProfiles[s].aggression);
        EXPECT_EQ(restored.seatProfiles[s].looseness, saved.seatProfiles[s].looseness);
        EXPECT_STREQ(restored.seatProfiles[s].name, saved.seatProfiles[s].name);
    }
    EXPECT_SAME_MEMBER(seatEmpty);
    EXPECT_EQ(std::memcmp(restored.opponentInUse, saved.opponentInUse, 10 * sizeof(int)), 0);
    EXPECT_SAME_MEMBER(raisesFaced);
    EXPECT_SAME_MEMBER(openerState);
    EXPECT_SAME_MEMBER(humanAskedInStreet);
    EXPECT_SAME_MEMBER(raiseCapOptions);
    EXPECT_SAME_MEMBER(bigBlindOptions);
    EXPECT_EQ(std::memcmp(restored.freeSeats, saved.freeSeats, 6 * sizeof(int)), 0);
    EXPECT_SAME_MEMBER(initialStake);
    EXPECT_SAME_MEMBER(raiseCap);
    EXPECT_SAME_MEMBER(bigBlind);
    EXPECT_SAME_MEMBER(tableSize);
    EXPECT_SAME_MEMBER(playersInHand);
    EXPECT_SAME_MEMBER(action);
    EXPECT_SAME_MEMBER(toAct);
    EXPECT_SAME_MEMBER(bet);
    EXPECT_SAME_MEMBER(outOfBetting);
    EXPECT_SAME_MEMBER(plannedBetEarly);
    EXPECT_SAME_MEMBER(plannedBetLate);
    EXPECT_SAME_MEMBER(loopSeat);
    EXPECT_SAME_MEMBER(raisePanelAmount);
    EXPECT_SAME_MEMBER(firstSeat);
    EXPECT_SAME_MEMBER(handOver);
    EXPECT_SAME_MEMBER(boardValue);
    EXPECT_SAME_MEMBER(boardStraightCode);
    for (int c = 0; c < 12; ++c) EXPECT_STREQ(restored.characterNames[c], saved.characterNames[c]);
    EXPECT_SAME_MEMBER(lastActorSeat);
    EXPECT_SAME_MEMBER(countBetsMode);
    EXPECT_SAME_MEMBER(lastComputerAction);
    EXPECT_SAME_MEMBER(optionsSection);
    EXPECT_SAME_MEMBER(lastRaiseAmount);
    EXPECT_SAME_MEMBER(allInCount);
    EXPECT_SAME_MEMBER(betMadeInStreet);
    EXPECT_SAME_MEMBER(structure);
    EXPECT_SAME_MEMBER(raisesInStreet);
    EXPECT_SAME_MEMBER(raisesAtLastBet);
    EXPECT_SAME_MEMBER(allInRecord);
    EXPECT_SAME_MEMBER(potEligible);
    EXPECT_SAME_MEMBER(potWinnings);
    EXPECT_SAME_MEMBER(potLevel);
    EXPECT_SAME_MEMBER(potParts);
    EXPECT_SAME_MEMBER(lastBet);
    EXPECT_SAME_MEMBER(pot);
    for (int s = 0; s < 10; ++s) EXPECT_STREQ(restored.seatAmountText[s], saved.seatAmountText[s]);

    EXPECT_EQ(w.gameKind, savedGlobals.gameKind);
    EXPECT_EQ(w.street, savedGlobals.street);
    EXPECT_EQ(std::memcmp(w.handTiebreak, savedGlobals.handTiebreak, sizeof w.handTiebreak), 0);
    EXPECT_EQ(std::memcmp(w.handRanks, savedGlobals.handRanks, sizeof w.handRanks), 0);
    EXPECT_EQ(w.screenMode, savedGlobals.screenMode);
    EXPECT_STREQ(w.playerName, savedGlobals.playerName);
    EXPECT_EQ(w.betPanelRepaintState, savedGlobals.betPanelRepaintState);
    EXPECT_EQ(w.betControlsLocked, savedGlobals.betControlsLocked);
    EXPECT_EQ(w.savedHandState, savedGlobals.savedHandState);
    EXPECT_EQ(w.suppressReopen, savedGlobals.suppressReopen);

    // Not in the file: as the running game had them.
    EXPECT_EQ(game.tournamentChips[5], 777);
    EXPECT_EQ(game.comboBasic[3].value[2], 305);
    EXPECT_EQ(game.handValues[4][1], 1402);
    EXPECT_EQ(game.boardSuitCode, 31);
    EXPECT_EQ(game.allInHappened, 1);
    EXPECT_EQ(game.opponentInUse[11], 1);
    EXPECT_EQ(game.freeSeats[8], 3);
    EXPECT_EQ(game.averageStack, before->averageStack);
    EXPECT_EQ(game.pairQuality[0], before->pairQuality[0]);
}

TEST(GameFile, FinishedRoundComesBackWithNoBetsOrRaisesShown)
{
    // Nobody to act: bets, calls and raises become "not yet acted", folds
    // and checks stay. With one seat still to act nothing changes.
    for (const bool someoneToAct : {false, true}) {
        midHand(15);
        for (int& t : game.toAct) t = 0;
        if (someoneToAct) game.toAct[9] = 1;
        const int actions[10] = {kActionRaise, kActionCall, kActionFold, kActionFold, kActionBet,
                                 kActionCheck, kActionNone, kActionCall, kActionCheck, kActionRaise};
        std::memcpy(game.action, actions, sizeof actions);
        const std::string text = fileOfTheGame();
        FileGlobals w = game_file::liveGlobals();
        ASSERT_EQ(game_file::read(text, game, w), "");
        const int cleared[10] = {-1, -1, 0, 0, -1, 1, -1, -1, 1, -1};
        for (int s = 0; s < 10; ++s)
            EXPECT_EQ(game.action[s], someoneToAct ? actions[s] : cleared[s]) << "seat " << s << " " << someoneToAct;
    }
}

TEST(GameFile, DamagedFileIsRefusedWithItsReasonAndChangesNothing)
{
    midHand(16);
    const std::vector<std::string> good = tokensOf(fileOfTheGame());
    using Tokens = std::vector<std::string>;
    auto set = [](std::size_t index, std::string token) { return [=](Tokens& t) { t[index] = token; }; };
    auto cutAfterGroup = [](int group) { return [=](Tokens& t) { t.resize(at(group + 1)); }; };

    const struct {
        const char* damage;
        std::function<void(Tokens&)> apply;
        const char* reason;
    } cases[] = {
        {"empty", [](Tokens& t) { t.clear(); }, "the file is empty"},
        {"cut after the cards", cutAfterGroup(1), "ends after 72 of its 7064"},
        {"cut after the combinations", cutAfterGroup(6), "ends after 5590 of"},
        {"cut after the analysers", cutAfterGroup(19), "ends after 6535 of"},
        {"cut before the pots", cutAfterGroup(36), "ends after 6799 of"},
        {"cut before the bet controls", cutAfterGroup(40), "ends after 7060 of"},
        {"one token less", [](Tokens& t) { t.pop_back(); }, "ends after 7063 of"},
        {"one token more", [](Tokens& t) { t.push_back("0"); }, "more than its 7064"},
        {"a word for a number", set(at(10), "lots"), "entry 6316 of 7064 (the chips at the start of the hand) is \"lots\", not a whole number"},
        {"digits then letters", set(at(9), "4x"), "not a whole number"},
        {"a plus sign", set(at(9), "+4"), "not a whole number"},
        {"a fraction", set(at(10), "1.5"), "not a whole number"},
        {"beyond an int", set(at(10), "2147483648"), "far too large"},
        {"a number too long for the buffer", set(at(10), std::string(200, '7')), "too long for a number"},
        {"a player name too long", set(at(36), std::string(27, 'n')), "longer than its 26 characters"},
        {"a profile name too long", set(at(24, 3), std::string(20, 'p')), "longer than its 19"},
        {"a character name too long", set(at(32, 5), "Maximilian"), "longer than its 9"},
        {"an amount text too long", set(at(40, 2), "123456789012"), "longer than its 11"},
        {"a zero byte in a name", set(at(36), std::string("A\0B", 3)), "zero byte"},
        {"suit 4", set(at(1), "4"), "is 4, outside -1..3"},
        {"rank 13", set(at(3, 1), "13"), "outside -1..12"},
        {"half a card", set(at(2, 1), "-1"), "half a card"},
        {"hand state 2", set(at(9), "2"), "not one of 0, 1, 3, 4, 5, 10, 11"},
        {"chips below zero", set(at(10, 3), "-1"), "outside 0..10000000"},
        {"chips beyond the game", set(at(39), "10000001"), "(the pot) is 10000001"},
        {"a mark of 2", set(at(12, 7), "2"), "outside 0..1"},
        {"analyser kind 10", set(at(16), "10"), "outside 0..9"},
        {"hand value 1813", set(at(17, 9), "1813"), "outside -10000000..1812"},
        {"a straight value below zero", set(at(18, 2), "-1"), "outside 0..1812"},
        {"game kind 0", set(at(20), "0"), "(the game kind and the street) is 0, outside 1..2"},
        {"game kind 3", set(at(20), "3"), "outside 1..2"},
        {"street 4", set(at(20, 1), "4"), "outside 0..3"},
        {"flow mode 2", set(at(23, 1), "2"), "not one of 0, 1, 8, 9"},
        {"trait 11", set(at(24, 4), "11"), "outside 0..10"},
        {"trait below zero", set(at(24, 6), "-1"), "outside 0..10"},
        {"opener state 3", set(at(25, 5), "3"), "outside 0..2"},
        {"free seat 9", set(at(27, 2), "9"), "outside -1..8"},
        {"free seat -2", set(at(27), "-2"), "outside -1..8"},
        {"initial stake 0", set(at(28), "0"), "outside 1..10000000"},
        {"big blind 0", set(at(28, 2), "0"), "outside 1..10000000"},
        {"table of one", set(at(28, 3), "1"), "outside 2..10"},
        {"table of eleven", set(at(28, 3), "11"), "outside 2..10"},
        {"no player in the hand", set(at(28, 4), "0"), "outside 1..10"},
        {"action code 2", set(at(29, 6), "2"), "not one of -1, 0, 1, 5, 10, 20"},
        {"to act 2", set(at(29, 1), "2"), "outside 0..1"},
        {"loop seat 10", set(at(30), "10"), "outside 0..9"},
        {"first seat -1", set(at(30, 2), "-1"), "outside 0..9"},
        {"board value 1813", set(at(31, 2), "1813"), "outside 0..1812"},
        {"screen mode 6", set(at(33), "6"), "outside 0..5"},
        {"last actor 10", set(at(33, 1), "10"), "outside 0..9"},
        {"options section 6", set(at(33, 4), "6"), "not one of 0, 1, 2, 3, 4, 5, 16"},
        {"structure 0", set(at(34, 3), "0"), "outside 1..3"},
        {"all-in street 5", set(at(35, 2), "5"), "not one of 0, 1, 2, 3, 4, 22"},
        {"all-in street 23", set(at(35, 6), "23"), "not one of 0, 1, 2, 3, 4, 22"},
        {"pot seat 10", set(at(37, 2), "10"), "outside -1..9"},
        {"raise cap 5 with counted bets", set(at(28, 1), "5"), "the raise cap is 5"},
        {"saved hand state 10", set(at(41, 2), "10"), "not one of 0, 1, 3, 4, 5"},
        {"bet controls lock 1", set(at(41, 1), "1"), "not one of 0, 117"},
    };
    for (const auto& c : cases) {
        Tokens t = good;
        c.apply(t);
        const ReadOver r = readOverTheGame(t);
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.damage << ": " << r.reason;
        EXPECT_TRUE(r.untouched) << c.damage;
    }
    // The same file undamaged is taken, and a raise cap that is an amount
    // is taken when the bets are not counted.
    Tokens amountCap = good;
    amountCap[at(28, 1)] = "5";
    amountCap[at(33, 2)] = "0";
    FileGlobals w = game_file::liveGlobals();
    EXPECT_EQ(game_file::read(joined(amountCap), game, w), "");
    EXPECT_EQ(game.raiseCap, 5);
    EXPECT_EQ(game_file::read(joined(good), game, w), "");
}

// A file can hold only what the rules of the game deal and seat: no card
// dealt twice among the hands in play and the board, and no more players
// than the table has seats. Cards of an empty seat are out of play; a
// character seated on the open options page has not been dealt yet.
TEST(GameFile, GameTheRulesCannotProduceIsRefusedWithTheEntryNamed)
{
    midHand(19);
    const std::vector<std::string> good = tokensOf(fileOfTheGame());
    using Tokens = std::vector<std::string>;
    // Card k of a computer seat, of the human, of the board: the suit's index.
    auto seatCard = [](int seat, int k) { return at(1, 8 * seat + 2 * k); };
    auto humanCard = [](int k) { return at(2, 2 * k); };
    auto boardCard = [](int k) { return at(3, 2 * k); };
    auto copyCard = [](std::size_t from, std::size_t to) {
        return [=](Tokens& t) {
            t[to] = t[from];
            t[to + 1] = t[from + 1];
        };
    };
    auto both = [](std::function<void(Tokens&)> a, std::function<void(Tokens&)> b) {
        return [=](Tokens& t) {
            a(t);
            b(t);
        };
    };
    auto set = [](std::size_t index, std::string token) { return [=](Tokens& t) { t[index] = token; }; };
    const std::size_t seatEmpty5 = at(25, 6 * 5 + 2);

    const struct {
        const char* what;
        std::function<void(Tokens&)> apply;
        const char* reason;  // "" when the file is taken
    } cases[] = {
        {"the human holds a computer's card", copyCard(seatCard(4, 1), humanCard(0)),
         "entry 73 of 7064 (the human's hole cards) deals"},
        {"the board repeats the human's card", copyCard(humanCard(1), boardCard(3)),
         "entry 87 of 7064 (the board) deals"},
        {"the board repeats itself", copyCard(boardCard(0), boardCard(4)), "(the board) deals"},
        {"two computers share a card", copyCard(seatCard(0, 0), seatCard(6, 1)),
         "entry 51 of 7064 (the computer seats' hole cards) deals"},
        {"a computer holds a board card", copyCard(boardCard(2), seatCard(8, 0)),
         "entry 85 of 7064 (the board) deals"},
        {"ten players at a table of two", set(at(28, 3), "2"), "the table size is 2, but 10 seats hold players"},
        {"ten players at a table of nine", set(at(28, 3), "9"), "the table size is 9, but 10 seats hold players"},
        {"an empty seat's old cards", both(set(seatEmpty5, "1"), copyCard(seatCard(0, 0), seatCard(5, 0))), ""},
        {"fewer players than seats", both(set(seatEmpty5, "1"), set(at(28, 4), "9")), ""},
        {"the unused hole cards of Hold'em", copyCard(seatCard(0, 0), seatCard(1, 3)), ""},
        {"a newcomer on the options page", both(set(at(33), "5"), copyCard(seatCard(0, 0), seatCard(6, 1))), ""},
        {"the options page keeps the human apart", both(set(at(33), "5"), copyCard(seatCard(4, 1), humanCard(0))),
         "(the human's hole cards) deals"},
    };
    for (const auto& c : cases) {
        Tokens t = good;
        c.apply(t);
        const ReadOver r = readOverTheGame(t);
        if (*c.reason == '\0') {
            EXPECT_EQ(r.reason, "") << c.what;
            ASSERT_EQ(readOverTheGame(good).reason, "");
            continue;
        }
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
        EXPECT_TRUE(r.untouched) << c.what;
    }
}

TEST(GameFile, WhiteSpaceOfAnyKindSeparatesTokens)
{
    midHand(17);
    const std::vector<std::string> t = tokensOf(fileOfTheGame());
    std::string text;
    for (std::size_t i = 0; i < t.size(); ++i) text += t[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\t\t" : "\r\n  ");
    const auto saved = std::make_unique<Game>(game);
    midHand(18);
    FileGlobals w = game_file::liveGlobals();
    ASSERT_EQ(game_file::read(text, game, w), "");
    EXPECT_EQ(std::memcmp(game.combinations, saved->combinations, sizeof saved->combinations), 0);
    EXPECT_EQ(std::memcmp(game.potParts, saved->potParts, sizeof saved->potParts), 0);
}

// Seeded mutations of a valid file, for a bounded time: every file is either
// refused with the game left byte for byte as it was, or taken, and then
// holds only values that write and read back to the same file.
TEST(GameFile, MutatedFilesNeverHarmTheGame)
{
    midHand(19);
    const auto base = std::make_unique<Game>(game);
    const FileGlobals baseGlobals = game_file::liveGlobals();
    const std::string valid = fileOfTheGame();
    // Where each token of the valid file begins; it ends at the next blank.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < valid.size(); ++i)
        if (valid[i] != ' ' && (i == 0 || valid[i - 1] == ' ')) starts.push_back(i);
    ASSERT_EQ(starts.size(), 7064u);
    const char* const oddTokens[] = {"",   "-",    "--1", "0x1f", "1e3",        "99999999999", "-2147483648",
                                     "\xff", "22", "999", "-10",  "2147483647", "Nobody",      "_"};
    constexpr auto kBudget = std::chrono::milliseconds(2500);
    constexpr int kMaxIterations = 200000;
    constexpr unsigned kFirstSeed = 20261219;

    const auto start = std::chrono::steady_clock::now();
    int iterations = 0, accepted = 0;
    while (iterations < kMaxIterations && std::chrono::steady_clock::now() - start < kBudget) {
        const unsigned seed = kFirstSeed + static_cast<unsigned>(iterations++);
        std::mt19937 rng(seed);
        auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
        std::string text = valid;
        // Token k of the valid file replaced; later tokens first, so that the
        // earlier ones stay where they were.
        auto replaceTokens = [&](std::vector<std::size_t> picked, auto makeToken) {
            std::sort(picked.rbegin(), picked.rend());
            for (const std::size_t k : picked) {
                const std::size_t from = starts[k];
                text.replace(from, valid.find(' ', from) - from, makeToken());
            }
        };
        switch (rng() % 6) {
        case 0: {  // tokens become small numbers, keeping the file's shape
            std::vector<std::size_t> picked(1 + pick(3));
            for (std::size_t& k : picked) k = pick(starts.size());
            replaceTokens(picked, [&] { return std::to_string(int(rng() % 40) - 12); });
            break;
        }
        case 1:  // a token becomes something odd
            replaceTokens({pick(starts.size())}, [&] { return std::string(oddTokens[pick(std::size(oddTokens))]); });
            break;
        case 2: {  // a token dropped or one added
            const std::size_t from = starts[pick(starts.size())];
            if (rng() % 2) text.erase(from, valid.find(' ', from) - from + 1);
            else text.insert(from, std::to_string(rng() % 100) + " ");
            break;
        }
        case 3:  // bytes flipped
            for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) text[pick(text.size())] = static_cast<char>(rng());
            break;
        case 4:  // cut short
            text.resize(pick(text.size()));
            break;
        default: {  // a stretch repeated
            const std::size_t from = pick(text.size());
            text.insert(pick(text.size()), text.substr(from, pick(200)));
            break;
        }
        }

        game = *base;
        FileGlobals w = baseGlobals;
        const Snapshot before = Snapshot::of(game, w);
        const std::string reason = game_file::read(text, game, w);
        if (!reason.empty()) {
            ASSERT_TRUE(before.same(game, w)) << "seed " << seed << ": " << reason;
            continue;
        }
        ++accepted;
        const std::string again = game_file::write(game, w);
        FileGlobals w2 = w;
        ASSERT_EQ(game_file::read(again, game, w2), "") << "seed " << seed;
        ASSERT_EQ(game_file::write(game, w2), again) << "seed " << seed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("mutated game files: %d read in %.2f s, %d taken\n", iterations, seconds, accepted);
    EXPECT_GT(iterations, 100);
    EXPECT_GT(accepted, 0);
}

// The window can be closed, and the game saved, at any moment the human
// has the table: before and after each of his clicks and with the raise
// panel open. Every such state writes a file that is taken.
TEST(GameFile, EveryStateOfSeededHandsMidWayReadsBack)
{
    const std::vector<headless::TableConfig> configs = headless::allConfigurations(headless::HumanScript::RandomLegal);
    int states = 0;
    for (std::size_t i = 5; i < configs.size(); i += 17) {
        const std::uint32_t seed = 700 + static_cast<std::uint32_t>(i);
        headless::Table t(configs[i], seed);
        std::string refusal;
        int hand = 0;
        t.watchEveryStep([&] {
            ++states;
            if (refusal.empty()) refusal = refusalOfTheRunningGame();
        });
        for (; hand < 4 && refusal.empty(); ++hand) t.playHand();
        ASSERT_EQ(refusal, "") << configs[i].describe() << " seed " << seed << " hand " << hand - 1;
    }
    EXPECT_GT(states, 500);
}

// Whatever state real play leaves, the file written from it is taken: big
// tournament stacks and blinds, every structure and raise cap, heads-up and
// full tables, and the tournaments' own tables.
TEST(GameFile, EveryHandOfSeededGamesAndTournamentsReadsBack)
{
    const std::vector<headless::TableConfig> configs = headless::allConfigurations(headless::HumanScript::RandomLegal);
    for (std::size_t i = 0; i < configs.size(); i += 13) {
        const std::uint32_t seed = 500 + static_cast<std::uint32_t>(i);
        headless::Table t(configs[i], seed);
        for (int hand = 0; hand < 3; ++hand) {
            t.playHand();
            ASSERT_EQ(refusalOfTheRunningGame(), "") << configs[i].describe() << " seed " << seed << " hand " << hand;
        }
    }
    for (const int kind : {0}) {
        headless::TournamentConfig config;
        config.kind = kind;
        config.human = headless::HumanScript::AlwaysCall;
        const std::uint32_t seed = 900 + static_cast<std::uint32_t>(kind);
        headless::Tournament t(config, seed);
        for (int hand = 0; hand < 8 && t.canPlay(); ++hand) {
            t.playHand();
            ASSERT_EQ(refusalOfTheRunningGame(), "") << config.describe() << " seed " << seed << " hand " << hand;
        }
        EXPECT_GE(t.handsPlayed(), 5) << config.describe();
    }
}
