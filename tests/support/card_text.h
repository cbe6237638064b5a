#pragma once

#include <string>
#include <vector>

#include "engine/cards/card.h"

// Cards written as in poker books: rank 2..9, T, J, Q, K, A, then suit
// s, c, d, h ("Ah Kd 5c"). "--" is no card.
Card cardFromText(const std::string& text);
std::vector<Card> cardsFromText(const std::string& text);
std::string cardText(const Card& c);
std::string cardsText(const Card* cards, int n);
