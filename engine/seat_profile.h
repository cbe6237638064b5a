#pragma once

// The character of one computer seat: three traits 0..10 and a name.
struct SeatProfile {
    int bluff;
    int aggression;
    int looseness;
    char name[20];

    void assign(int bluffTrait, int aggressionTrait, int loosenessTrait, const char* nameText);
    const char* getName() const;
};
