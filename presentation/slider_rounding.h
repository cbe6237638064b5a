#pragma once

// The bet slider's position rounded to an amount a player would choose:
// multiples of the minimum near the ends of the range, round hundreds or
// thousands in the middle, and the maximum itself just below it.
int roundedSliderAmount(int minimum, int maximum, int position, int bigBlind);
