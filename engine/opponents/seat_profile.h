#pragma once

// The character of one computer seat: three traits 0..10 and a name.
struct SeatProfile {
    int bluff;
    int aggression;
    int looseness;
    char name[20];

    // Stores the traits as given and copies at most 19 characters of the name
    // (a null name becomes empty), so a long name from a file never overruns.
    void assign(int bluffTrait, int aggressionTrait, int loosenessTrait, const char* nameText);
    const char* getName() const;
};

// A profile as the constant tables give it.
struct ProfileEntry {
    const char* name;
    int bluff;
    int aggression;
    int looseness;
};

// Start-of-game profile of each computer seat 0..8.
inline constexpr ProfileEntry defaultLineupTable[9] = {
    {"Kirk", 10, 4, 10},  {"Darren", 8, 6, 8}, {"Kim", 7, 8, 4},
    {"Sol", 6, 10, 5},    {"Linda", 3, 5, 9},  {"Rod", 9, 9, 2},
    {"Don", 3, 8, 3},     {"Pablo", 9, 5, 10}, {"Elvis", 8, 10, 8},
};

// One selectable opponent character: its profile and the two description
// lines of its box on the options screen (positions of the 800 x 600 layout).
struct CharacterEntry {
    const char* name;
    int bluff;
    int aggression;
    int looseness;
    int firstX, firstY;
    int secondX, secondY;
    const char* firstLine;
    const char* secondLine;
};

// The twelve characters by character index 0..11 (box, portrait cell and
// slot in Game::characterNames). Leading and trailing blanks are part of the
// texts.
inline constexpr CharacterEntry characterTable[12] = {
    {"Kirk", 10, 4, 10, 331, 171, 331, 183, "Likes bluffing. Sometime", " gets married to a hand."},
    {"Darren", 8, 6, 8, 453, 171, 453, 183, "  Strong experienced", "        gifted player."},
    {"Kim", 7, 7, 5, 580, 171, 581, 183, "Good player. Slightly", "dislikes risky calling."},
    {"Sol", 6, 10, 6, 699, 171, 699, 183, "Agressive player, but", "    can be stone cold."},
    {"Linda", 3, 5, 10, 333, 291, 333, 303, "Prefers to play as", " a second number."},
    {"Rod", 9, 9, 3, 435, 291, 435, 303, "Desperately dashes in fight,", "but doesn't bear hard nocks."},
    {"Don", 3, 8, 4, 567, 291, 567, 303, "    Careful player, maybe too", "careful, Always waits for worst."},
    {"Pablo", 2, 2, 2, 707, 291, 705, 303, "Passive player, just", "waits for good cards."},
    {"Elvis", 8, 3, 9, 329, 411, 331, 424, "    Plays neat, but can", "inflict unexpected nock. "},
    {"Ross", 1, 6, 4, 455, 411, 455, 424, "Plays without sparks ", "in eyes, like a robot."},
    {"Ali", 10, 8, 10, 582, 411, 582, 424, "Brave guy, sometime", "      even reckless."},
    {"Kevin", 3, 3, 9, 711, 411, 711, 424, " Dislike bluffing,", "stubborn in fight."},
};

// The profile a seat gets when the options screen removes its character.
inline constexpr ProfileEntry emptySeatProfile = {"Nobody ", 10, 4, 10};

// Tactic tables: row r is used at slider position 10 - r, column c is seat c.
extern const int tacticBluffTable[11][9];
extern const int tacticAggressionTable[11][9];
extern const int tacticLoosenessTable[11][9];

// A trait read for a decision, held to 0..10 so that a profile restored from
// a damaged file can never drive a divisor to zero.
constexpr int boundedTrait(int trait) { return trait < 0 ? 0 : (trait > 10 ? 10 : trait); }
