#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/rating/board_codes.h"
#include "engine/table/betting_feedback.h"
#include "presentation/sounds.h"
#include "support/card_text.h"
#include "support/fresh_game.h"
#include "support/table_builder.h"

namespace {

// A fresh game on a wide screen with a game running at the playing speed.
void freshTable()
{
    freshGame();
    table::clearWindowHooks();
    table::screenWidth(1024);
    gameKind = 1;
    gameSpeed = 24;
    gameStarted = 1;
    tournamentMode = 0;
    spriteFrame = 1;
    soundOn = 0;
}

class Deal : public testing::Test {
protected:
    void SetUp() override { freshTable(); }
    void TearDown() override { table::clearWindowHooks(); }

    // Every card out after the deal: the dealt rows of the occupied seats,
    // the human's four cards and the board.
    static std::vector<int> cardsOut()
    {
        std::vector<int> out;
        for (int s = 0; s < 9; ++s)
            if (!game.seatEmpty[s])
                for (const Card& c : game.holeCards[s]) out.push_back(cardCode(c));
        for (const Card& c : game.humanHoleCards) out.push_back(cardCode(c));
        for (const Card& c : game.board) out.push_back(cardCode(c));
        return out;
    }
};

TEST_F(Deal, TenPlayersGetFortyFiveDistinctCardsOverManySeeds)
{
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshTable();
        seedRandomWith(seed);
        playersAtTable = 10;
        game.setDefaults();
        game.newGame();
        const std::vector<int> out = cardsOut();
        ASSERT_EQ(out.size(), 45u);
        const std::set<int> distinct(out.begin(), out.end());
        ASSERT_EQ(distinct.size(), 45u);
        for (int code : out) {
            ASSERT_GE(code, 0);
            ASSERT_LT(code, 52);
        }
        // The rated work copy holds the board, sorted by rank.
        for (int k = 1; k < 5; ++k) ASSERT_GE(game.boardWork[k - 1].rank, game.boardWork[k].rank);
        ASSERT_EQ(spriteFrame, 1);
    }
}

TEST_F(Deal, HeadsUpOnAWideScreenDealsSeatFourAndTheHuman)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        freshTable();
        seedRandomWith(seed);
        playersAtTable = 2;
        game.setDefaults();
        game.newGame();
        for (int s = 0; s < 9; ++s) EXPECT_EQ(game.seatEmpty[s], s == 4 ? 0 : 1);
        const std::vector<int> out = cardsOut();
        ASSERT_EQ(out.size(), 13u);
        EXPECT_EQ(std::set<int>(out.begin(), out.end()).size(), 13u) << "seed " << seed;
    }
}

// The deal takes its cards from random(52) in a fixed order: the occupied
// computer seats in rising order, four cards each, then the human's four, then
// the five board cards, each drawn again while it is already out. The same
// seed replayed through that rule gives the same table.
TEST_F(Deal, DrawsSeatsInOrderThenTheHumanThenTheBoard)
{
    const std::initializer_list<int> occupied = {1, 2, 5, 8, 9};
    for (unsigned seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshTable();
        game.bigBlind = 40;
        table::occupy(occupied, 4000);
        game.firstSeat = 2;
        game.resetHand();
        game.postBlinds();
        seedRandomWith(seed);
        game.dealHand();

        seedRandomWith(seed);
        std::set<int> out;
        auto draw = [&out] {
            int code;
            do code = random(52);
            while (out.count(code));
            out.insert(code);
            return code;
        };
        for (int s : occupied) {
            if (s == 9) continue;
            std::multiset<int> expected, dealt;
            for (int k = 0; k < 4; ++k) expected.insert(draw());
            for (const Card& c : game.holeCards[s]) dealt.insert(cardCode(c));
            ASSERT_EQ(dealt, expected) << "seat " << s;
        }
        std::multiset<int> human, dealtHuman;
        for (int k = 0; k < 4; ++k) human.insert(draw());
        for (const Card& c : game.humanHoleCards) dealtHuman.insert(cardCode(c));
        ASSERT_EQ(dealtHuman, human);
        for (int k = 0; k < 5; ++k) ASSERT_EQ(cardCode(game.board[k]), draw()) << "board card " << k;
    }
}

TEST_F(Deal, CardsLeftInTheRowsWithoutANewHandAreAvoided)
{
    // A deal with no new hand before it: whatever the rows still hold stays
    // out of the deck for the seats after them, the human and the board.
    const std::vector<Card> stale = cardsFromText("As Ks Qs Js");
    const std::vector<Card> staleHigh = cardsFromText("Ah Kh Qh Jh");
    for (unsigned seed = 1; seed <= 200; ++seed) {
        freshTable();
        seedRandomWith(seed);
        game.playersInHand = 2;
        game.bigBlind = 40;
        table::occupy({4, 9}, 4000);
        for (auto& row : game.seatHand)
            for (Card& c : row) c = noCard();
        for (int k = 0; k < 4; ++k) {
            game.seatHand[0][k] = stale[k];
            game.seatHand[8][k] = staleHigh[k];
        }
        game.firstSeat = 4;
        game.dealHand();
        for (const Card& old : stale)
            for (int code : cardsOut()) ASSERT_NE(code, cardCode(old)) << "seed " << seed;
        // Seat 8's old cards are avoided by the human and the board.
        for (const Card& old : staleHigh) {
            for (const Card& c : game.humanHoleCards) ASSERT_NE(cardCode(c), cardCode(old));
            for (const Card& c : game.board) ASSERT_NE(cardCode(c), cardCode(old));
        }
    }
}

std::vector<std::pair<std::string, int>> soundsPlayed;
int recordSound(Sound s)
{
    const SoundEntry& e = soundEntry(s);
    soundsPlayed.emplace_back(e.file, e.wait ? 0 : 1);
    return 1;
}

TEST_F(Deal, EqualStacksOfSeatsTwoToFiveSoundTheFirstHand)
{
    struct Case { int stack3; bool sounds; };
    for (const Case c : {Case{4000, true}, Case{3990, false}}) {
        freshTable();
        betting::hooks().playSound = recordSound;
        soundOn = 1;
        seedRandomWith(3);
        playersAtTable = 10;
        game.setDefaults();
        game.setupSeats();
        game.resetHand();
        game.postBlinds();
        game.stack[3] = c.stack3;
        soundsPlayed.clear();
        game.dealHand();
        const bool played = !soundsPlayed.empty() && soundsPlayed[0] == std::make_pair(std::string("st2.wav"), 0);
        EXPECT_EQ(played, c.sounds) << c.stack3;
    }
    soundOn = 0;
}

TEST_F(Deal, DoesNothingBeforeAGameHasSpeed)
{
    gameSpeed = 0;
    for (Card& c : game.board) c = noCard();
    game.pot = 55;
    game.dealHand();
    EXPECT_EQ(game.pot, 55);
    EXPECT_EQ(game.board[0].rank, -1);
}

TEST_F(Deal, BoardIsRatedAloneOnEveryStreet)
{
    seedRandomWith(99);
    playersAtTable = 6;
    game.setDefaults();
    game.newGame();
    for (int k = 0; k < 3; ++k) {
        std::vector<Card> part(game.board, game.board + k + 3);
        sortByRank(part.data(), k + 3);
        AnalisBasic pairs;
        pairs.analysePairs(part.data(), 0, k + 3);
        EXPECT_EQ(game.boardValue[k], pairs.value[0]) << k;
    }
    Card byRank[5];
    std::copy(game.board, game.board + 5, byRank);
    sortByRank(byRank, 5);
    EXPECT_EQ(game.boardStraightCode, boardStraightCode(byRank));
    EXPECT_EQ(game.boardSuitCode, boardSuitCode(game.board));
}

struct BoardCodeCase {
    const char* board;  // deal order
    int straightCode;
    int suitCode;
};

TEST(BoardCodes, Examples)
{
    const BoardCodeCase cases[] = {
        {"9s 8d 7c 6h 5s", 10000 * 8 + 100 * 12 + 16, 0},
        {"Ks 7d Kc 3h 2s", 4, 0},
        {"Ah 9h 5h 2h 3c", 100 + 5, 3 + 40 + 400 + 3000},  // four hearts by the turn, a club last
        {"Ad 9c 5s 2d 3d", 100 + 5, 2 + 30},               // one diamond on the flop, turn and river diamonds
        {"Ac Kc Qc 2d 3h", 10000 * 8 + 100 * 8 + 12, 1 + 30 + 300 + 3000},
        {"Ac Kc 2c Qc 3h", 10000 * 8 + 100 * 8 + 12, 1 + 40 + 400 + 3000},
        {"Ac Kd 2c Qc 3c", 10000 * 8 + 100 * 8 + 12, 1 + 40 + 300},
        {"Tc 8d 6c 5s 5h", 10000 * 2 + 100 * 6 + 6, 0},
    };
    for (const BoardCodeCase& c : cases) {
        const std::vector<Card> board = cardsFromText(c.board);
        std::vector<Card> byRank = board;
        sortByRank(byRank.data(), 5);
        EXPECT_EQ(boardStraightCode(byRank.data()), c.straightCode) << c.board;
        EXPECT_EQ(boardSuitCode(board.data()), c.suitCode) << c.board;
    }
}

TEST_F(Deal, HumanWhoseBlindCoversHisChipsIsAllInBeforeTheComputersAct)
{
    seedRandomWith(5);
    playersAtTable = 6;
    game.setDefaults();
    game.newGame();
    // Next hand with the human holding less than a big blind, posting it.
    game.resetHand();
    game.stack[9] = 30;
    game.firstSeat = 7;  // small blind 7, big blind the human
    game.postBlinds();
    int chips = 0;
    for (int c : game.stack) chips += c;
    game.dealHand();
    // The human can do nothing more: the hand plays itself to its end, and
    // no chip is made or lost on the way.
    EXPECT_EQ(game.handOver, 1);
    EXPECT_EQ(game.handState, 5);
    int after = 0;
    for (int c : game.stack) after += c;
    EXPECT_EQ(after, chips);
}

}  // namespace
