/*
 * Holds the engine's shared state and its one random generator, and resets them in place so
 * existing references stay valid.
 */
#include "engine/globals.h"

#include <ctime>
#include <new>
#include <random>

#include "engine/game.h"

Game game;

EngineGlobals engineGlobals;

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
    // The empty parentheses zero the plain members; without them their values would be
    // indeterminate.
    new (&game) Game();
    engineGlobals = EngineGlobals{};
    generator() = std::mt19937(1u);
}

int random(int n)
{
    if (n == 0) return 0;
    // Negating as unsigned avoids overflow for INT_MIN; n = -5 gives bound 5, so results 0..4.
    const unsigned bound = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    return static_cast<int>(generator()() % bound);
}
