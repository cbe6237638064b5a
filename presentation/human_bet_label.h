#pragma once

class Game;

// The amount the human's action label shows. His amount text doubles as the
// raise panel's working amount (the panel writes the big blind or the amount
// being chosen into it), so the amount of the bet he really made is kept
// apart when he makes it and read back while that bet still stands.
// Called after his bet is carried out, with what he had put in before it.
void rememberHumanBet(const Game& g, int putInBefore);
int humanLabelAmount(const Game& g);
