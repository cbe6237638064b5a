#include "engine/globals.h"

#include <cstring>
#include <ctime>
#include <new>
#include <random>

#include "engine/game.h"
#include "engine/table/window_controls.h"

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

void resetEngineGlobals()
{
    // The engine object as the program starts: constructed members built
    // afresh, everything else zero.
    game.~Game();
    new (&game) Game();
    street = 0;
    gameKind = 0;
    for (int& r : handRanks) r = 0;
    for (int& t : handTiebreak) t = 0;
    gameSpeed = 0;
    soundOn = 0;
    soundResult = 0;
    skipDelays = 0;
    spriteFrame = 1;
    tableUpdateState = 0;
    tableScreenIdle = 0;
    potChips = 0;
    playersAtTable = 0;
    std::memset(playerName, 0, sizeof playerName);
    gameStarted = 0;
    tournamentMode = 0;
    centreImageShown = 0;
    betPanelRepaintState = 0;
    betControlsLocked = 0;
    layoutOffsetX = 0;
    layoutOffsetY = 0;
    seatSpacing = 185;
    savedHandState = 0;
    tacticPosition = 4;
    window_controls::forgetKeptLobbyTitle();
    generator().seed(1u);
}

int random(int n)
{
    if (n == 0) return 0;
    const unsigned bound = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    return static_cast<int>(generator()() % bound);
}
