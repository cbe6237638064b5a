/*
 * Seeds the generator to a fixed value before drawing, so these checks on random() see the same
 * numbers on every run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/globals.h"

TEST(Random, ZeroBoundGivesZero)
{
    seedRandomWith(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random(0), 0);
}

TEST(Random, NegativeBoundUsesItsMagnitude)
{
    seedRandomWith(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = random(-5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        seen.insert(r);
    }
    // All five values 0 to 4 must turn up.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, SameSeedSameSequence)
{
    seedRandomWith(2024);
    int first[20];
    for (int& v : first) v = random(52);
    seedRandomWith(2024);
    for (int v : first) EXPECT_EQ(random(52), v);
}
