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

// His last bet or raise as made: its amount, and the street, action code and
// total put in that tell whether it is still the bet on show. An all-in is
// kept with its action code as a bet or raise and the total it put in. The
// window unit's state holds it (window_state.h).
struct MadeBet {
    bool valid = false;
    bool allIn = false;
    int amount = 0;
    int street = 0;
    int action = 0;
    int putIn = 0;
};

// Called after his bet is carried out, with what it put in over the level.
void rememberHumanBet(const Game& g, const HumanBetBefore& before, int madeAmount);
int humanLabelAmount(const Game& g);

// An all-in of his whose unmatched part the settlement returned leaves chips
// behind him: his plate then shows the bet or raise that stands of it (action
// code 10 or 20, a call when nothing of it stands above the level).
struct CutBackLabel {
    int action = 0;
    int amount = 0;
};
bool humanAllInCutBack(const Game& g, CutBackLabel& label);
