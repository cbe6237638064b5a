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

// Per seat: the street + 1 at which the seat went all-in (0 none, 22 when the
// settlement cut its bet back), and its share of the others' bets.
struct AllInRecord {
    int street;
    int share;
};
