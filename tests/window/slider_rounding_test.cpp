#include <gtest/gtest.h>

#include "presentation/slider_rounding.h"

TEST(SliderRounding, RoundsToAmountsAPlayerWouldChoose)
{
    const struct { int minimum, maximum, position, bigBlind, amount; } cases[] = {
        {40, 4000, 2345, 40, 2300},      // middle of a 396 step: hundreds
        {40, 4000, 80, 40, 80},          // within one step of the minimum: multiples of it
        {40, 4000, 3990, 40, 4000},      // less than a big blind below the maximum
        {40, 4000, 3700, 40, 3680},      // within one step of the maximum: multiples of the minimum
        {40, 300, 295, 40, 300},         // short range: within 10 of the maximum
        {40, 300, 287, 40, 280},         // short range: tens
        {40, 3000, 1234, 40, 1200},      // small step: multiples of the minimum
        {40, 10040, 5555, 40, 5400},     // step 1000: two hundreds
        {40, 40040, 12345, 40, 12000},   // step 4000: five hundreds
        {40, 100040, 55555, 40, 55000},  // step 10000: thousands
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundedSliderAmount(c.minimum, c.maximum, c.position, c.bigBlind), c.amount)
            << c.minimum << ".." << c.maximum << " at " << c.position;
}
