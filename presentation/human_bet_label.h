#pragma once

class Game;

// The amount the human's action label shows. His amount text doubles as the
// raise panel's working amount (the panel writes the big blind or the amount
// being chosen into it), so the amount of the bet he really made is kept
// apart when he makes it and read back while that bet still stands.

// What stood before his bet: taken just before it is carried out.
struct HumanBetBefore {
    int putIn = 0;  // his bet so far
    int level = 0;  // the amount to match
    int stack = 0;
    bool raise = false;  // a bet that answers a bet or raise is labelled a raise
};
HumanBetBefore beforeHumanBet(Game& g, bool raise);

// Called after his bet is carried out, with what it put in over the level.
void rememberHumanBet(const Game& g, const HumanBetBefore& before, int madeAmount);
int humanLabelAmount(const Game& g);
// No bet of his remembered, as at the start of the program.
void forgetHumanBet();

// An all-in of his whose unmatched part the settlement returned leaves chips
// behind him: his plate then shows the bet or raise that stands of it (action
// code 10 or 20, a call when nothing of it stands above the level).
struct CutBackLabel {
    int action = 0;
    int amount = 0;
};
bool humanAllInCutBack(const Game& g, CutBackLabel& label);
