#include "engine/globals.h"

#include <ctime>
#include <random>

#include "engine/game.h"

Game game;

int street = 0;
int gameKind = 0;
int handRanks[10] = {};
int handTiebreak[10] = {};
int gameSpeed = 0;
int soundOn = 0;
int soundResult = 0;
int skipDelays = 0;
int spriteFrame = 1;
int tableUpdateState = 0;
int tableScreenIdle = 0;
int potChips = 0;
int playersAtTable = 0;
char playerName[27] = {};
int gameStarted = 0;
int tournamentMode = 0;
int centreImageShown = 0;
int betPanelRepaintState = 0;
int betControlsLocked = 0;
int layoutOffsetX = 0;
int layoutOffsetY = 0;
int seatSpacing = 185;
int savedHandState = 0;
int tacticPosition = 4;

namespace {
std::mt19937& generator()
{
    static std::mt19937 engine(1u);
    return engine;
}
}  // namespace

void seedRandomWith(unsigned seed) { generator().seed(seed); }

void seedRandom() { seedRandomWith(static_cast<unsigned>(std::time(nullptr))); }

int random(int n)
{
    if (n == 0) return 0;
    const unsigned bound = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    return static_cast<int>(generator()() % bound);
}
