#pragma once

// A playing card: suit 0..3 = spades, clubs, diamonds, hearts; rank 0..12 =
// two to ace. {-1, -1} is no card. Its code suit * 13 + rank (0..51) is also
// the picture number of its face; 52 is the card back.
// Plain data, so that the engine object's card stores start at zero like
// every other member and can share one work block.
struct Card {
    int suit;
    int rank;
};

constexpr int cardCode(const Card& c) { return c.suit * 13 + c.rank; }
constexpr Card cardFromCode(int code) { return Card{code / 13, code % 13}; }
constexpr Card noCard() { return Card{-1, -1}; }
constexpr int kCardBack = 52;
// The code of no card: -1 * 13 - 1.
constexpr int kNoCardCode = -14;

// Per seat: the street + 1 at which the seat went all-in (0 none, 22 when the
// settlement cut its bet back), and its share of the others' bets.
struct AllInRecord {
    int street;
    int share;
};

// Sorts a short row in place into descending order of a key by the game's
// selection rule: pass p moves the first card with the lowest key among
// positions 0..n-1-p to position n-1-p. Cards with equal keys may change
// their order, and every store of the game is sorted this one way so that
// equal cards always end where the game expects them.
template <typename Key>
constexpr void sortCardsDescending(Card* row, int n, Key key)
{
    for (int p = 0; p < n; ++p) {
        const int last = n - 1 - p;
        int lowest = 0;
        for (int i = 1; i <= last; ++i)
            if (key(row[i]) < key(row[lowest])) lowest = i;
        const Card moved = row[lowest];
        row[lowest] = row[last];
        row[last] = moved;
    }
}

constexpr void sortByRank(Card* row, int n)
{
    sortCardsDescending(row, n, [](const Card& c) { return c.rank; });
}

constexpr void sortByCode(Card* row, int n)
{
    sortCardsDescending(row, n, [](const Card& c) { return cardCode(c); });
}
