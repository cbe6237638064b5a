// Card accessors and the sorts over the card stores.
#include "engine/game.h"
#include "engine/globals.h"

int Game::seatCard(int seat, int k) { return cardCode(seatHand[seat][k]); }
void Game::setSeatCard(int seat, int code, int k) { seatHand[seat][k] = cardFromCode(code); }
int Game::humanCard(int k) { return cardCode(humanHand[k]); }
void Game::setHumanCard(int code, int k) { humanHand[k] = cardFromCode(code); }
int Game::boardCard(int k) { return cardCode(board[k]); }
void Game::setBoardCard(int code, int k) { board[k] = cardFromCode(code); }
int Game::humanComboCard(int k, int row) { return cardCode(humanCombos[row][k]); }
int Game::seatComboCard(int seat, int k, int combination)
{
    return cardCode(combinations[combination][seat][k]);
}

namespace {
// Cards a hole-card row holds: two in Texas Hold'em, four in Omaha.
int holeCardCount() { return gameKind == 1 ? 2 : 4; }
// Cards a combination holds at this street: the hole cards before the flop.
int comboCardCount() { return street > 0 ? 5 : holeCardCount(); }
}  // namespace

void Game::sortSeatCardsByRank(int first, int end, Card (*store)[5], int holeCardMode, int combination)
{
    if (combination >= 60 && combination <= 62) {
        // The board copy, rated alone with 3, 4 or 5 cards.
        sortByRank(store[0], combination - 57);
        return;
    }
    const int n = holeCardMode ? 2 : 5;
    if (first < 0) first = 0;
    if (end > 9) end = 9;
    for (int seat = first; seat < end; ++seat)
        if (!seatEmpty[seat]) sortByRank(store[seat], n);
}

void Game::sortHumanHoleCardsByRank() { sortByRank(humanHand, holeCardCount()); }

void Game::sortSeatHoleCardsByCode()
{
    for (auto& row : seatHand) sortByCode(row, holeCardCount());
}

void Game::sortHumanComboByRank(int row) { sortByRank(humanCombos[row], comboCardCount()); }

void Game::sortSeatCombosByCode(int combination)
{
    for (auto& row : combinations[combination]) sortByCode(row, comboCardCount());
}
