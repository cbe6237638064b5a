/*
 * Rounds a slider position down by a unit chosen from the width of the range, or snaps it to the
 * maximum.
 */
#include "presentation/slider_rounding.h"

namespace {
int roundDown(int value, int unit) { return unit > 0 ? value / unit * unit : value; }
}  // namespace

int roundedSliderAmount(int minimum, int maximum, int position, int bigBlind)
{
    if (maximum < 8 * minimum) return maximum - position < 10 ? maximum : roundDown(position, 10);
    if (maximum - position < bigBlind) return maximum;
    // A range of 100 to 10000 gives 990, so position 4321 reaches the 200 unit and becomes 4200.
    const int step = (maximum - minimum) / 10;
    if (step <= 300 || position <= minimum + step || position >= maximum - step)
        return roundDown(position, minimum);
    if (step < 800) return roundDown(position, 100);
    if (step < 1500) return roundDown(position, 200);
    if (step < 5000) return roundDown(position, 500);
    return roundDown(position, 1000);
}
