/*
 * Checks how a seat's bluff, aggression and looseness are stored and how Game::applyTactic
 * rewrites them from a slider position between 0 and 10. The Tactic tests start from the default
 * line-up at a table of ten, apply a position and read the traits back through traitsOf. Names
 * stay as they were, because a position sets traits by seat and not by the character sitting
 * there. Table size and slider position are globals, so the fixture sets both before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "support/fresh_game.h"

namespace {

void seatDefaultLineup()
{
    for (int s = 0; s < 9; ++s) {
        const ProfileEntry& e = defaultLineupTable[s];
        game.seatProfiles[s].assign(e.bluff, e.aggression, e.looseness, e.name);
    }
}

struct Traits {
    int bluff, aggression, looseness;
};

Traits traitsOf(int seat)
{
    const SeatProfile& p = game.seatProfiles[seat];
    return {p.bluff, p.aggression, p.looseness};
}

class Tactic : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshGame();
        playersAtTable = 10;
        tacticPosition = 4;
        seatDefaultLineup();
    }
    // The position outlives the fixture, so it goes back to the value SetUp gave it.
    void TearDown() override { tacticPosition = 4; }
};

TEST(SeatProfile, AssignCopiesTraitsAndName)
{
    SeatProfile p{};
    p.assign(3, 12, -4, "Linda");
    EXPECT_EQ(p.bluff, 3);
    EXPECT_EQ(p.aggression, 12) << "no range check on assign";
    EXPECT_EQ(p.looseness, -4);
    EXPECT_STREQ(p.getName(), "Linda");
}

TEST(SeatProfile, LongOrMissingNameIsCutToTheBuffer)
{
    SeatProfile p{};
    const std::string longName(300, 'x');
    p.assign(1, 1, 1, longName.c_str());
    EXPECT_EQ(std::strlen(p.getName()), 19u);
    EXPECT_EQ(std::string(p.getName()), std::string(19, 'x'));
    // The profile still holds nineteen x's here, so an empty result shows that null clears the old
    // name.
    p.assign(1, 1, 1, nullptr);
    EXPECT_STREQ(p.getName(), "");
}

TEST(SeatProfile, BoundedTraitHoldsDecisionsToTheScale)
{
    // assign keeps 12 and -4 as given, so the limit is applied here instead: -7 becomes 0 and 1000
    // becomes 10.
    EXPECT_EQ(boundedTrait(-7), 0);
    EXPECT_EQ(boundedTrait(0), 0);
    EXPECT_EQ(boundedTrait(7), 7);
    EXPECT_EQ(boundedTrait(10), 10);
    EXPECT_EQ(boundedTrait(1000), 10);
}

TEST(SeatProfile, CharacterTableDiffersFromLineupWhereExpected)
{
    // Kirk and Darren are seated with their own traits; the others differ.
    for (int i = 0; i < 9; ++i) {
        const CharacterEntry& c = characterTable[i];
        const ProfileEntry& d = defaultLineupTable[i];
        EXPECT_STREQ(c.name, d.name);
        const bool same = c.bluff == d.bluff && c.aggression == d.aggression && c.looseness == d.looseness;
        EXPECT_EQ(same, i < 2) << c.name;
    }
    EXPECT_STREQ(characterTable[9].name, "Ross");
    EXPECT_STREQ(characterTable[11].secondLine, "stubborn in fight.");
    EXPECT_STREQ(emptySeatProfile.name, "Nobody ");
}

TEST_F(Tactic, PositionTenIsTheLineupButTwoAggressions)
{
    game.applyTactic(10);
    for (int s = 0; s < 9; ++s) {
        const ProfileEntry& d = defaultLineupTable[s];
        const Traits t = traitsOf(s);
        EXPECT_EQ(t.bluff, d.bluff) << s;
        EXPECT_EQ(t.looseness, d.looseness) << s;
        // Position 10 departs from the line-up at two seats: aggression becomes 3 at seat 4 and 2
        // at seat 7.
        const int aggression = s == 4 ? 3 : (s == 7 ? 2 : d.aggression);
        EXPECT_EQ(t.aggression, aggression) << s;
        EXPECT_STREQ(game.seatProfiles[s].name, d.name);
    }
    EXPECT_EQ(tacticPosition, 10);
}

TEST_F(Tactic, PositionZeroClearsEveryTrait)
{
    game.applyTactic(0);
    for (int s = 0; s < 9; ++s) {
        const Traits t = traitsOf(s);
        EXPECT_EQ(t.bluff + t.aggression + t.looseness, 0) << s;
        EXPECT_STREQ(game.seatProfiles[s].name, defaultLineupTable[s].name);
    }
}

TEST_F(Tactic, RowsBySliderPosition)
{
    struct Case {
        int position, seat;
        Traits expected;
    } cases[] = {
        {7, 2, {5, 6, 3}}, {9, 0, {9, 3, 9}}, {5, 3, {3, 5, 2}},
        {1, 5, {1, 1, 0}}, {4, 8, {2, 4, 2}}, {2, 7, {1, 0, 2}},
    };
    // There is no reseating between the cases, so each position must set the traits afresh,
    // whatever the one before left.
    for (const Case& c : cases) {
        game.applyTactic(c.position);
        const Traits t = traitsOf(c.seat);
        EXPECT_EQ(t.bluff, c.expected.bluff) << c.position << "/" << c.seat;
        EXPECT_EQ(t.aggression, c.expected.aggression) << c.position << "/" << c.seat;
        EXPECT_EQ(t.looseness, c.expected.looseness) << c.position << "/" << c.seat;
    }
}

TEST_F(Tactic, SeatedCharacterTakesItsSeatsColumn)
{
    const CharacterEntry& ross = characterTable[9];
    game.seatProfiles[2].assign(ross.bluff, ross.aggression, ross.looseness, ross.name);
    game.seatProfiles[3].assign(emptySeatProfile.bluff, emptySeatProfile.aggression, emptySeatProfile.looseness,
                                emptySeatProfile.name);
    // Row 7 gives Ross at seat 2 the same 5, 6, 3 as the line-up player in the case table above.
    // The "Nobody " profile at seat 3 is not skipped either.
    game.applyTactic(7);
    EXPECT_STREQ(game.seatProfiles[2].name, "Ross");
    const Traits t = traitsOf(2);
    EXPECT_EQ(t.bluff, 5);
    EXPECT_EQ(t.aggression, 6);
    EXPECT_EQ(t.looseness, 3);
    EXPECT_STREQ(game.seatProfiles[3].name, "Nobody ");
    EXPECT_EQ(traitsOf(3).aggression, 7);
}

TEST_F(Tactic, SeatsSevenAndEightFollowOnlyAtTenSeats)
{
    for (int size : {8, 9}) {
        // The pass for 8 seats leaves seat 6 with a bluff of 0. Without fresh traits, the check on
        // seat 6 for 9 seats could pass even if nothing had been applied.
        seatDefaultLineup();
        playersAtTable = size;
        game.applyTactic(0);
        for (int s = 7; s < 9; ++s) {
            EXPECT_EQ(traitsOf(s).bluff, defaultLineupTable[s].bluff) << size;
            EXPECT_EQ(traitsOf(s).looseness, defaultLineupTable[s].looseness) << size;
        }
        EXPECT_EQ(traitsOf(6).bluff, 0);
    }
}

TEST_F(Tactic, OutOfRangePositionIsHeldToTheSlider)
{
    // 25 is played as 10 and -3 as 0. The position stored afterwards is the held value, not the
    // argument.
    game.applyTactic(25);
    EXPECT_EQ(traitsOf(0).bluff, 10);
    game.applyTactic(-3);
    EXPECT_EQ(traitsOf(0).bluff, 0);
    EXPECT_EQ(tacticPosition, 0);
}

}  // namespace
