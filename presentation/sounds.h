#pragma once

#include "presentation/table_screen.h"

// Every sound the game plays, by the event that plays it. Each is a wave file
// in the current folder, played either to its end (the call waits) or in the
// background. Sounds play only while soundOn is 1; every result (1 played,
// 0 not) is kept in soundResult.

struct SoundEntry {
    Sound event;
    const char* file;
    bool wait;  // true: the call returns when the sound has ended
};

inline constexpr SoundEntry soundTable[] = {
    {Sound::DealCard, "zvcart1.wav", false},
    {Sound::ShowdownCard, "zvcart1.wav", false},
    {Sound::Fold, "pas.wav", true},
    {Sound::Check, "ping.wav", true},
    {Sound::Call, "drop.wav", true},
    {Sound::BetSmall, "open.wav", true},
    {Sound::BetBig, "bmbm2.wav", true},
    {Sound::HumanTurn, "bum.wav", false},
    {Sound::NewStreet, "st2.wav", false},
    {Sound::FirstHand, "st2.wav", true},
    {Sound::HandSettled, "st2.wav", true},
    {Sound::TableWon, "st2.wav", false},
    {Sound::Warning, "rise.wav", false},
};

constexpr const SoundEntry& soundEntry(Sound s)
{
    for (const SoundEntry& e : soundTable)
        if (e.event == s) return e;
    return soundTable[0];
}
