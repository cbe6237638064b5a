#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/card_text.h"
#include "support/fresh_game.h"
#include "support/poker_reference.h"

namespace {

// The seats that hold cards in the search tests; the others have folded.
constexpr int kSeats[] = {0, 3, 4, 8, 9};

// Puts hole cards and a board into the game as the deal leaves them, every
// other seat folded, the best fives empty, on the given street.
void layTable(int kind, int streetNow, const std::vector<std::vector<Card>>& holes, const std::vector<Card>& board)
{
    freshGame();
    gameKind = kind;
    street = streetNow;
    for (int s = 0; s < 10; ++s) game.outOfBetting[s] = 1;
    for (Card& c : game.workBlock) c = noCard();
    for (int i = 0; i < 5; ++i) game.board[i] = board[i];
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const int s = kSeats[i];
        game.outOfBetting[s] = 0;
        Card* row = s == 9 ? game.humanHand : game.seatHand[s];
        for (int k = 0; k < 5; ++k) row[k] = k < static_cast<int>(holes[i].size()) ? holes[i][k] : noCard();
    }
    game.buildCombinations();
}

struct Rating {
    int value, ranks, tiebreak;
};

// The game's own rating of five cards, as the settlement rates a best five.
Rating rateFive(const Card* five)
{
    Card row[5];
    std::copy(five, five + 5, row);
    sortByRank(row, 5);
    AnalisBasic pairs;
    AnalisWithFlash flush;
    AnalisWithStrait straight;
    rateHand(pairs, flush, straight, row, 0, 5);
    int v = pairs.value[0];
    if (flush.value[0] > 600) v = std::max(v, flush.value[0]);
    if (straight.value[0] > 600) v = std::max(v, straight.value[0]);
    return {v, handRanks[0], handTiebreak[0]};
}

int compareRatings(const Rating& a, const Rating& b)
{
    if (a.value != b.value) return a.value < b.value ? -1 : 1;
    if (a.ranks != b.ranks) return a.ranks < b.ranks ? -1 : 1;
    if (a.tiebreak != b.tiebreak) return a.tiebreak < b.tiebreak ? -1 : 1;
    return 0;
}

int sign(std::int64_t x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

// Draws distinct cards from random(), leaning towards one shape of hand.
class DealDrawer {
public:
    enum Lean { kAny, kFlushes, kWheels, kFullHouses, kBoardPlays, kLeanCount };

    explicit DealDrawer(int lean) : lean_(lean)
    {
        suit_ = random(4);
        for (int& r : ranks_) r = random(13);
    }

    Card draw(bool forBoard)
    {
        for (;;) {
            Card c{random(4), random(13)};
            if (random(4) != 0) {
                switch (lean_) {
                case kFlushes: c.suit = suit_; break;
                case kWheels: c.rank = random(5) == 0 ? 12 : random(4); break;
                case kFullHouses: c.rank = ranks_[random(3)]; break;
                case kBoardPlays:
                    // A strong board from a run of five ranks in one suit; low hole cards.
                    if (forBoard) {
                        c.rank = ranks_[0] % 9 + random(5);
                        if (random(2)) c.suit = suit_;
                    } else {
                        c.rank = random(4);
                    }
                    break;
                default: break;
                }
            }
            if (!used_[cardCode(c)]) {
                used_[cardCode(c)] = true;
                return c;
            }
        }
    }

private:
    int lean_;
    int suit_;
    int ranks_[3];
    bool used_[52] = {};
};

struct Deal {
    std::vector<std::vector<Card>> holes;
    std::vector<Card> board;
};

Deal drawDeal(int lean, int holeCount)
{
    DealDrawer drawer(lean);
    Deal d;
    d.holes.resize(std::size(kSeats));
    for (auto& h : d.holes)
        for (int k = 0; k < holeCount; ++k) h.push_back(drawer.draw(false));
    for (int k = 0; k < 5; ++k) d.board.push_back(drawer.draw(true));
    return d;
}

std::string describe(const Deal& d)
{
    std::string s = "board " + cardsText(d.board.data(), 5);
    for (const auto& h : d.holes) s += " | " + cardsText(h.data(), static_cast<int>(h.size()));
    return s;
}

// Over many seeded deals of every lean: the best five the search keeps is a
// best hand by the rules, its value names the right category, and the game's
// ratings of two seats' best fives order them as the rules do.
void crossCheck(int kind, int deals, unsigned seed)
{
    seedRandomWith(seed);
    const int holeCount = kind == 1 ? 2 : 4;
    int failures = 0;
    for (int i = 0; i < deals && failures < 5; ++i) {
        const Deal d = drawDeal(i % DealDrawer::kLeanCount, holeCount);
        layTable(kind, 3, d.holes, d.board);
        game.evaluateHands();
        std::vector<std::int64_t> truth;
        std::vector<Rating> rated;
        for (std::size_t n = 0; n < d.holes.size(); ++n) {
            const int s = kSeats[n];
            const std::int64_t best = kind == 1 ? reference::bestTexas(d.holes[n].data(), d.board.data())
                                                : reference::bestOmaha(d.holes[n].data(), d.board.data());
            const Card* five = game.bestFive[s];
            const Rating r = rateFive(five);
            truth.push_back(best);
            rated.push_back(r);
            const bool ok = reference::scoreFive(five) == best &&
                            reference::categoryOfGameValue(r.value) == reference::categoryOf(best);
            if (!ok) {
                ++failures;
                ADD_FAILURE() << "seed " << seed << " deal " << i << " seat " << s << ": " << describe(d)
                              << " best five " << cardsText(five, 5) << " value " << r.value;
            }
        }
        for (std::size_t a = 0; a < truth.size(); ++a)
            for (std::size_t b = a + 1; b < truth.size(); ++b)
                if (compareRatings(rated[a], rated[b]) != sign(truth[a] - truth[b])) {
                    ++failures;
                    ADD_FAILURE() << "seed " << seed << " deal " << i << ": seats " << kSeats[a] << " and "
                                  << kSeats[b] << " ordered wrongly, " << describe(d) << " values "
                                  << rated[a].value << "/" << rated[a].ranks << "/" << rated[a].tiebreak << " vs "
                                  << rated[b].value << "/" << rated[b].ranks << "/" << rated[b].tiebreak;
                }
    }
}

TEST(BestHand, TexasRiverAgreesWithTheRulesOverSeededDeals)
{
    crossCheck(1, 20000, 20261218u);
}

TEST(BestHand, OmahaRiverAgreesWithTheRulesOverSeededDeals)
{
    crossCheck(2, 4000, 4242u);
}

TEST(BestHand, OmahaPlaysExactlyTwoHoleCardsWithThreeOfTheBoard)
{
    // Four hearts in the hand and one on the board make no flush: aces and
    // nines is the best. Two aces in the hand fill up with the board's pair.
    layTable(2, 3, {cardsFromText("Ah Kh Qh Jh"), cardsFromText("As Ac 2d 7c")},
             cardsFromText("2h 9s 9d 4c Ad"));
    game.evaluateHands();
    EXPECT_EQ(reference::categoryOfGameValue(rateFive(game.bestFive[0]).value), reference::kTwoPairs);
    EXPECT_EQ(reference::categoryOfGameValue(rateFive(game.bestFive[3]).value), reference::kFullHouse);
    int fromHole = 0;
    for (const Card& c : game.bestFive[3])
        for (const Card& h : cardsFromText("As Ac 2d 7c")) fromHole += cardCode(c) == cardCode(h);
    EXPECT_EQ(fromHole, 2);
}

// Which combinations a search rates: those whose analyser slot it wrote.
std::set<int> combinationsRated(int kind, int streetNow)
{
    layTable(kind, streetNow, {cardsFromText(kind == 1 ? "Ah Kd" : "Ah Kd 7c 6s")},
             cardsFromText("Qs 9h 5c 3d 2s"));
    for (auto& a : game.comboBasic) a.value[0] = -7;
    game.evaluateHands();
    std::set<int> rated;
    for (int f = 0; f < 60; ++f)
        if (game.comboBasic[f].value[0] != -7) rated.insert(f);
    return rated;
}

TEST(Combinations, StreetDecidesHowManyAreRated)
{
    struct Case { int kind, street; std::size_t count; int last; };
    for (const Case c : {Case{1, 1, 1, 0}, Case{1, 2, 6, 5}, Case{1, 3, 21, 20},
                         Case{2, 1, 6, 50}, Case{2, 2, 24, 53}, Case{2, 3, 60, 59}}) {
        const std::set<int> rated = combinationsRated(c.kind, c.street);
        EXPECT_EQ(rated.size(), c.count) << "kind " << c.kind << " street " << c.street;
        EXPECT_EQ(*rated.rbegin(), c.last) << "kind " << c.kind << " street " << c.street;
        // No analyser slot of the board-only ratings is touched.
        EXPECT_EQ(game.comboBasic[60].value[0], -7);
    }
}

// The sorted codes of a row, so rows compare as sets of cards.
std::vector<int> codes(const Card* row, int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(cardCode(row[i]));
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Combinations, TexasRowsAreEveryFiveOfTheCardsShownByStreet)
{
    const std::vector<Card> hole = cardsFromText("Ah Kd");
    const std::vector<Card> board = cardsFromText("Qs 9h 5c 3d 2s");
    layTable(1, 3, {hole, hole, hole, hole, hole}, board);
    std::vector<Card> seven = hole;
    seven.insert(seven.end(), board.begin(), board.end());
    for (int seat : {4, 9}) {
        std::set<std::vector<int>> rows;
        for (int f = 0; f < 21; ++f) {
            const Card* row = seat == 9 ? game.humanCombos[f] : game.combinations[f][seat];
            rows.insert(codes(row, 5));
            // Rows usable at the flop or turn hold no card shown later.
            const int needs = f == 0 ? 3 : f < 6 ? 4 : 5;
            for (int i = 0; i < 5; ++i)
                for (int b = needs; b < 5; ++b) EXPECT_NE(cardCode(row[i]), cardCode(board[b])) << f;
        }
        EXPECT_EQ(rows.size(), 21u);  // all different: every five of the seven
        const Card* first = seat == 9 ? game.humanCombos[0] : game.combinations[0][seat];
        EXPECT_EQ(cardsText(first, 5), "Ah Kd Qs 9h 5c");
        const Card* last = seat == 9 ? game.humanCombos[20] : game.combinations[20][seat];
        EXPECT_EQ(cardsText(last, 5), cardsText(board.data(), 5));
    }
}

TEST(BestHand, FlopBestFiveIsTheHoleCardsAndTheFlop)
{
    layTable(1, 1, {cardsFromText("7h 2c")}, cardsFromText("Ks 9h 5c 3d 2s"));
    game.evaluateHands();
    EXPECT_EQ(codes(game.bestFive[0], 5), codes(cardsFromText("7h 2c Ks 9h 5c").data(), 5));
    EXPECT_EQ(game.handValues[0][0], 111);  // king high
}

TEST(BestHand, TwoSeatsPlayingTheBoardTieCompletely)
{
    layTable(1, 3, {cardsFromText("2c 3d"), cardsFromText("2h 4s")}, cardsFromText("As Kh Qd Jc Ts"));
    game.evaluateHands();
    const Rating a = rateFive(game.bestFive[0]);
    const Rating b = rateFive(game.bestFive[3]);
    EXPECT_EQ(a.value, 1312);
    EXPECT_EQ(compareRatings(a, b), 0);
    // Every river combination ties with the board but the board row itself:
    // the first best found is kept, and here that is the board (row 20).
    EXPECT_EQ(codes(game.bestFive[0], 5), codes(cardsFromText("As Kh Qd Jc Ts").data(), 5));
}

TEST(BestHand, EqualCombinationsKeepTheEarlierOne)
{
    // On the turn either ten makes the same ace-high straight with the four
    // board cards: row 4 (first hole card) is met before row 5 and stays.
    layTable(1, 2, {cardsFromText("Th Tc")}, cardsFromText("As Kd Qc Jh 2s"));
    game.evaluateHands();
    EXPECT_EQ(codes(game.bestFive[0], 5), codes(cardsFromText("Th As Kd Qc Jh").data(), 5));
    EXPECT_EQ(game.handValues[0][2], 1312);
}

TEST(BestHand, SecondSearchOfAStreetKeepsTheStoredBestFive)
{
    layTable(1, 2, {cardsFromText("Ah Ad")}, cardsFromText("Ks 9h 5c 3d As"));
    game.evaluateHands();
    const std::vector<int> turnBest = codes(game.bestFive[0], 5);
    street = 3;  // the river's trips of aces would be better, but nothing cleared the block
    game.evaluateHands();
    EXPECT_EQ(codes(game.bestFive[0], 5), turnBest);
    EXPECT_EQ(game.handValues[0][0], 1212);  // the values are raised all the same
}

TEST(BestHand, FoldedSeatIsSkippedAndAllInSeatsAreRated)
{
    layTable(1, 3, {cardsFromText("Ah Ad"), cardsFromText("Kh Kd"), cardsFromText("Qh Qd")},
             cardsFromText("Ks 9h 5c 3d 2s"));
    game.outOfBetting[0] = 1;  // folded
    game.outOfBetting[3] = 1;  // all-in with a share rounded to 0: still in the hand
    game.allInRecord[3] = {2, 0};
    game.action[0] = game.action[3] = kActionCall;
    game.evaluateHands();
    for (int v : game.handValues[0]) EXPECT_EQ(v, 0);
    EXPECT_EQ(game.bestFive[0][0].rank, -1);
    EXPECT_EQ(game.action[0], kActionFold);
    EXPECT_EQ(game.handValues[3][0], 1211);  // three kings
    EXPECT_EQ(game.action[3], kActionFold);
    EXPECT_EQ(game.handValues[4][0], 610);
}

TEST(BestHand, FamiliesAreMaximisedSeparately)
{
    // On the turn the flush draw of one row and the pair of another.
    layTable(1, 2, {cardsFromText("Ah 7h")}, cardsFromText("Kh 9h 7c 2s 3d"));
    game.evaluateHands();
    EXPECT_EQ(game.handValues[0][0], 305);  // pair of sevens
    EXPECT_EQ(game.handValues[0][1], 512);  // ace-high flush draw
    EXPECT_EQ(reference::categoryOfGameValue(rateFive(game.bestFive[0]).value), reference::kPair);
}

TEST(BestHand, CopyBestFiveFillsTheRatedRow)
{
    layTable(1, 3, {cardsFromText("Ah Ad"), cardsFromText("Kh Kd"), cardsFromText("Qh Qd"),
                    cardsFromText("Jh Jd"), cardsFromText("Th Td")},
             cardsFromText("Ks 9h 5c 3d 2s"));
    game.evaluateHands();
    game.copyBestFive(0, 9);
    EXPECT_EQ(cardsText(game.humanHand, 5), cardsText(game.bestFive[9], 5));
    game.copyBestFive(4, 5);
    EXPECT_EQ(cardsText(game.seatHand[4], 5), cardsText(game.bestFive[4], 5));
    EXPECT_NE(cardsText(game.seatHand[3], 5), cardsText(game.bestFive[3], 5));
}

}  // namespace

// What a search leaves behind for one seat: its rated rows, the analysers'
// slots of those rows, the families' maxima and the last tie-break numbers.
struct SearchState {
    std::vector<int> rows, marks, kinds, values, oddCards;
    std::vector<int> handMaxima;
    int ranks = 0, tiebreak = 0;
    bool operator==(const SearchState&) const = default;
};

Card* ratedRow(Game& g, int f, int s) { return s == 9 ? g.humanCombos[f] : g.combinations[f][s]; }

SearchState stateOf(Game& g, int s, int combos)
{
    SearchState st;
    for (int f = 0; f < combos; ++f) {
        const std::vector<int> row = codes(ratedRow(g, f, s), 5);
        st.rows.insert(st.rows.end(), row.begin(), row.end());
        for (const AnalisBasic* a : {static_cast<const AnalisBasic*>(&g.comboBasic[f]),
                                     static_cast<const AnalisBasic*>(&g.comboFlash[f]),
                                     static_cast<const AnalisBasic*>(&g.comboStrait[f])}) {
            st.marks.insert(st.marks.end(), a->mark[s], a->mark[s] + 5);
            st.kinds.push_back(a->kind[s]);
            st.values.push_back(a->value[s]);
        }
        st.oddCards.push_back(g.comboFlash[f].oddCard[s]);
    }
    st.handMaxima.assign(g.handValues[s], g.handValues[s] + 3);
    st.ranks = handRanks[s];
    st.tiebreak = handTiebreak[s];
    return st;
}

// Every combination the search rates, rated on its own by the rating
// sequence, in the search's order.
void rateEachCombinationByHand(Game& g, int s)
{
    const int pairs = gameKind == 1 ? 1 : 6;
    const int triples = street == 1 ? 1 : street == 2 ? (gameKind == 1 ? 6 : 4) : (gameKind == 1 ? 21 : 10);
    for (int k = 0; k < triples; ++k)
        for (int p = 0; p < pairs; ++p) {
            const int f = p * 10 + k;
            Card* row = ratedRow(g, f, s);
            g.comboFlash[f].value[s] = 0;
            g.comboStrait[f].value[s] = 0;
            sortByRank(row, 5);
            rateHand(g.comboBasic[f], g.comboFlash[f], g.comboStrait[f], row, s, 5);
            int* maxima = g.handValues[s];
            maxima[0] = std::max(maxima[0], g.comboBasic[f].value[s]);
            maxima[1] = std::max(maxima[1], g.comboFlash[f].value[s]);
            maxima[2] = std::max(maxima[2], g.comboStrait[f].value[s]);
        }
}

// Leftovers of other ratings in the analysers' slots, which a rating must
// overwrite or keep exactly as it would.
void scribbleOverAnalysers(Game& g)
{
    for (int f = 0; f < 60; ++f)
        for (int s = 0; s < 10; ++s) {
            g.comboFlash[f].oddCard[s] = random(52);
            g.comboStrait[f].kind[s] = random(8);
            g.comboStrait[f].mark[s][random(5)] = 1;
            g.comboFlash[f].mark[s][random(5)] = random(2);
        }
}

// Searching a street over and over (as the computer loop does), across
// streets and game kinds with the same cards, leaves exactly what rating
// every combination on its own leaves: rows in the same order, every
// analyser slot, the maxima and the tie-break numbers.
TEST(BestHand, RepeatedSearchesLeaveWhatFreshRatingsLeave)
{
    const unsigned seed = 4242;
    seedRandomWith(seed);
    for (int deal = 0; deal < 60; ++deal) {
        const int kind = deal % 2 == 0 ? 1 : 2;
        const Deal d = drawDeal(deal % DealDrawer::kLeanCount, 4);
        layTable(kind, 1, d.holes, d.board);
        for (int step = 0; step < 9; ++step) {
            street = 1 + step / 3;
            if (step % 3 == 2) gameKind = 3 - kind;   // the same rows read as the other game
            else gameKind = kind;
            if (step % 4 == 3) scribbleOverAnalysers(game);
            auto byHand = std::make_unique<Game>(game);
            game.evaluateHands();
            std::vector<SearchState> searched;
            for (const int s : kSeats) searched.push_back(stateOf(game, s, 60));
            for (std::size_t n = 0; n < std::size(kSeats); ++n) {
                const int s = kSeats[n];
                rateEachCombinationByHand(*byHand, s);
                EXPECT_EQ(searched[n], stateOf(*byHand, s, 60))
                    << "seed " << seed << " deal " << deal << " step " << step << " seat " << s << ": "
                    << describe(d);
            }
        }
    }
}

// A new deal's first search of each street, over many seeded deals of both
// games and every lean, leaves exactly what rating every combination on its
// own leaves. The rows come in shuffled orders (as a loaded game may hold
// them), so that equal ranks meet the sorts in every order.
TEST(BestHand, FirstSearchesOfManyDealsLeaveWhatFreshRatingsLeave)
{
    const unsigned seed = 2519;
    seedRandomWith(seed);
    for (int deal = 0; deal < 500; ++deal) {
        const int kind = deal % 2 == 0 ? 1 : 2;
        const Deal d = drawDeal(deal / 2 % DealDrawer::kLeanCount, kind == 1 ? 2 : 4);
        layTable(kind, 1, d.holes, d.board);
        for (street = 1; street <= 3; ++street) {
            for (Card& c : game.workBlock) c = noCard();
            for (auto& v : game.handValues) v[0] = v[1] = v[2] = 0;
            for (const int s : kSeats)
                for (int f = 0; f < 60; ++f) {
                    Card* row = ratedRow(game, f, s);
                    for (int i = 4; i > 0; --i) std::swap(row[i], row[random(i + 1)]);
                }
            auto byHand = std::make_unique<Game>(game);
            game.evaluateHands();
            for (const int s : kSeats) {
                rateEachCombinationByHand(*byHand, s);
                ASSERT_EQ(stateOf(game, s, 60), stateOf(*byHand, s, 60))
                    << "seed " << seed << " deal " << deal << " street " << street << " seat " << s << ": "
                    << describe(d);
            }
        }
    }
}
