#pragma once

#include <functional>

// Piles of chips by amount, denominations 500 down to 10 taken greedily.

struct PileStyle {
    int gap;       // pixels between denominations: 15 stacks, 16 bets, 18 winnings
    int paramBase; // drawing parameter before the denomination index (30 or 40)
    int most500s;  // 500s drawn at most; further ones are counted off
};

// Draws the pile of `amount` with chip i of denomination j at
// (x + i x step + gap x j, y). `beforeChip` runs before each chip drawn with
// the amount still to be piled.
void drawChipPile(int x, int y, int amount, const PileStyle& style,
                  const std::function<void(int rest)>& beforeChip = {});

// Horizontal step of a denomination in a pile of the amount: the 500s lie
// closer as the pile grows.
int chipStep(int denominationIndex, int amount);
