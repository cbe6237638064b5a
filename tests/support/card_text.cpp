/*
 * Turns cards into text and back through two strings, where a character's place is the card's rank
 * or suit number. Parsing throws on bad text, while writing gives "--" for a card out of range.
 */
#include "support/card_text.h"

#include <sstream>
#include <stdexcept>

namespace {
const std::string kRanks = "23456789TJQKA";
// The order here fixes the numbers: "Ah" becomes suit 3, rank 12.
const std::string kSuits = "scdh";
}  // namespace

Card cardFromText(const std::string& text)
{
    if (text == "--") return noCard();
    if (text.size() != 2) throw std::invalid_argument("bad card " + text);
    const auto r = kRanks.find(text[0]);
    const auto s = kSuits.find(text[1]);
    if (r == std::string::npos || s == std::string::npos) throw std::invalid_argument("bad card " + text);
    return Card{static_cast<int>(s), static_cast<int>(r)};
}

// One bad word throws and no list is returned; blank text gives an empty one.
std::vector<Card> cardsFromText(const std::string& text)
{
    std::vector<Card> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word) cards.push_back(cardFromText(word));
    return cards;
}

std::string cardText(const Card& c)
{
    if (c.rank < 0 || c.rank > 12 || c.suit < 0 || c.suit > 3) return "--";
    return std::string{kRanks[c.rank], kSuits[c.suit]};
}

std::string cardsText(const Card* cards, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += cardText(cards[i]);
    }
    return out;
}
