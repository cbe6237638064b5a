#pragma once

#include "engine/card.h"

// Hand analysers. Each holds ten slots, one per seat (slot 9 is the human),
// and rates a short row of cards for one family of hands.
class AnalisBasic {
public:
    AnalisBasic();

    int mark[10][5];
    int kind[10];
    int value[10];

    // High card, pairs, two pairs, trips, full house, quads. `count` is the
    // number of cards of the row to rate.
    void analysePairs(const Card* cards, int slot, int count);
};

class AnalisWithStrait : public AnalisBasic {
public:
    AnalisWithStrait() = default;

    // 2 straight made, 1 straight draw, 0 otherwise.
    int analyseStraight(const Card* cards, int slot, int count);
};

class AnalisWithFlash : public AnalisBasic {
public:
    AnalisWithFlash();

    int oddCard[10];

    // 2 flush made, 1 flush draw, 0 otherwise.
    int analyseFlush(const Card* cards, int slot, int count);
    void markFlushCards(const Card* cards, int slot, int count);
};
