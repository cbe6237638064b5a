/*
 * Stores a seat's traits unclamped; boundedTrait limits them when read for a decision.
 */
#include "engine/opponents/seat_profile.h"

void SeatProfile::assign(int bluffTrait, int aggressionTrait, int loosenessTrait, const char* nameText)
{
    bluff = bluffTrait;
    aggression = aggressionTrait;
    looseness = loosenessTrait;
    // applyTactic passes the profile's own name, so only the traits change.
    if (nameText == name) return;  // keeping the own name
    int i = 0;
    if (nameText != nullptr) {
        for (; i < static_cast<int>(sizeof name) - 1 && nameText[i] != '\0'; ++i) name[i] = nameText[i];
    }
    name[i] = '\0';
}

const char* SeatProfile::getName() const { return name; }
