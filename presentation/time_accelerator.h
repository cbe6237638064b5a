#pragma once

class Game;

// While the other tables play a shoot-out stage to its end: a bar that fills
// up in twelve steps, then the notice that the new round starts.
void windowRunTimeAccelerator(Game& g);
