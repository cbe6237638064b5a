#pragma once

// Every sound the game plays, by the event that plays it. Each is a wave file
// in the current folder, played either to its end (the call waits) or in the
// background. Sounds play only while soundOn is 1; every result (1 played,
// 0 not) is kept in soundResult.

enum class Sound {
    DealCard,     // a seat is dealt while the deal is drawn
    ShowdownCard, // a seat's cards are turned face up at the showdown
    Fold,         // a fold or an all-in, the human's or a computer seat's
    Check,
    Call,
    BetSmall,     // a bet or raise of seats 0..2
    BetBig,       // a bet or raise of seats 3..8 and the human's
    HumanTurn,    // the computer pass ends and the human must act
    NewStreet,    // the turn or the river is dealt
    FirstHand,    // a hand dealt with seats 2..5 on equal stacks
    HandSettled,  // the settlement of a hand has been drawn
    TableWon,     // the human's table is won
    Warning,      // a refused or cut amount, a full table, no chips left
};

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

// Plays the sound of the event while sound is on; does nothing otherwise.
void playSound(Sound s);
