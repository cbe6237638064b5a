// Every seat's five-card combinations, built once per deal for all streets.
#include "engine/game.h"
#include "engine/globals.h"

namespace {

// Combination f = pair * 10 + triple: two hole cards, then three board cards.
// The triples that the flop already allows come first, then those that need
// the turn, then those that need the river.
constexpr int kHolePairs[6][2] = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}};
constexpr int kBoardTriples[10][3] = {
    {0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {0, 1, 4},
    {0, 2, 4}, {0, 3, 4}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4},
};

void swapRows(Card* a, Card* b)
{
    for (int i = 0; i < 5; ++i) {
        const Card t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}

// Texas Hold'em reuses rows 4, 5 and 10..20 for the combinations with one
// hole card or none, so that rows 0..5 are the turn's six and 0..20 the
// river's twenty-one.
// `combo(f)` is the seat's row of combination f.
template <typename RowOf>
void layOutTexas(RowOf combo, const Card* hole, const Card* board)
{
    for (int x = 0; x < 10; ++x) {
        Card* row = combo(10 + x);
        row[0] = hole[x % 2];
        const int left = 4 - x / 2;
        int n = 1;
        for (int b = 0; b < 5; ++b)
            if (b != left) row[n++] = board[b];
    }
    for (int i = 0; i < 5; ++i) combo(20)[i] = board[i];
    swapRows(combo(4), combo(10));
    swapRows(combo(5), combo(11));
}

}  // namespace

void Game::buildCombinations()
{
    for (int p = 0; p < 6; ++p) {
        for (int k = 0; k < 10; ++k) {
            const int f = p * 10 + k;
            auto fill = [&](Card* row, const Card* hole) {
                row[0] = hole[kHolePairs[p][0]];
                row[1] = hole[kHolePairs[p][1]];
                for (int i = 0; i < 3; ++i) row[2 + i] = board[kBoardTriples[k][i]];
            };
            for (int seat = 0; seat < 9; ++seat) fill(combinations[f][seat], seatHand[seat]);
            fill(humanCombos[f], humanHand);
        }
    }
    if (gameKind != 1) return;

    for (int seat = 0; seat < 9; ++seat)
        layOutTexas([&](int f) { return combinations[f][seat]; }, seatHand[seat], board);
    layOutTexas([&](int f) { return humanCombos[f]; }, humanHand, board);
}
