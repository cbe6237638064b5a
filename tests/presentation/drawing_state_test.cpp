// The state the drawing keeps for the rules of play: the last bet of a seat
// panel, the bet count of a chip pile, the bet panel's default amount, the
// call-or-check choice, the all-in label and the end-of-hand button.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/game.h"
#include "engine/globals.h"
#include "support/screen_log.h"
#include "support/table_builder.h"

namespace {

// Seats 0 and 1 have chips in and seat 9, the human, has bet nothing, so the panel and button
// tests start with a bet of 40 facing him.
class DrawingState : public ::testing::Test {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::seat(0, 1000, 40, kActionRaise);
        table::seat(1, 1000, 20, kActionBet);
        table::seat(9, 1000);
    }
};

TEST_F(DrawingState, SeatPanelKeepsTheLastNonZeroBet)
{
    game.bet[0] = 120;
    game.drawSeatPanel(0);
    EXPECT_EQ(game.lastBet[0], 120);

    game.bet[0] = 0;  // bets cleared at the street's end: the last bet stays
    game.drawSeatPanel(0);
    EXPECT_EQ(game.lastBet[0], 120);
}

// The count is the sum over the street's entries, 2 + 1 = 3. The last argument is the seat, and
// 101 is seat 1 with 100 added to mark a redraw, which must keep the 3 although the sum is 5 by
// then.
TEST_F(DrawingState, ChipPileRecordsTheStreetsBetCountAndARedrawReusesIt)
{
    game.raisesInStreet[0] = 2;
    game.raisesInStreet[1] = 1;
    game.drawSeatBetChips(187, 391, 1);
    EXPECT_EQ(game.raisesAtLastBet[1], 3);

    game.raisesInStreet[0] = 4;  // more raises later in the street
    game.drawSeatBetChips(187, 391, 101);
    EXPECT_EQ(game.raisesAtLastBet[1], 3);
}

// The record stands in for the picture: with two raises in the street, a pile that was drawn would
// have left a count above zero.
TEST_F(DrawingState, ChipPilesAreNotDrawnInTheSettlementsRedraw)
{
    game.raisesInStreet[0] = 2;
    game.flowMode = 8;
    game.drawSeatBetChips(187, 391, 1);
    EXPECT_EQ(game.raisesAtLastBet[1], 0);
}

TEST_F(DrawingState, BetPanelResetsTheHumansAmountToTheBigBlind)
{
    for (int s : {0, 1}) game.raisesInStreet[s] = 0;
    // Starts away from the expected 40, so a match proves that the draw wrote the value.
    game.plannedBetEarly[9] = 500;
    std::strcpy(game.seatAmountText[9], "500");

    game.drawImage(770, 151, 176, 0);

    EXPECT_EQ(centreImageShown, 770);
    EXPECT_EQ(game.plannedBetEarly[9], 40);
    EXPECT_STREQ(game.seatAmountText[9], "40");

    // The street picks the field that gets the default: plannedBetEarly on street 0,
    // plannedBetLate on street 2.
    street = 2;
    game.drawImage(770, 151, 176, 0);
    EXPECT_EQ(game.plannedBetLate[9], 40);
}

// 999 in centreImageShown means no centre picture, so it shows that the request was refused. The
// planned bet must stay 0 too, as a refused panel may not write its default.
TEST_F(DrawingState, BetPanelIsNotDrawnUnderLimitNorWhileLocked)
{
    game.structure = kLimit;
    game.plannedBetEarly[9] = 0;
    game.drawImage(770, 151, 176, 0);
    EXPECT_EQ(centreImageShown, 999);
    EXPECT_EQ(game.plannedBetEarly[9], 0);

    // Back to a structure that allows the panel, so that the lock alone can be the reason for the
    // second refusal.
    game.structure = kNoLimit;
    betControlsLocked = 117;
    game.drawImage(770, 151, 176, 0);
    EXPECT_EQ(centreImageShown, 999);
}

// Which button a request for the call or the check button gives.
struct ButtonCase {
    const char* name;
    int structure;
    int street;
    int humanBet;
    int lastRaiseAmount;
    int betMadeInStreet;
    int shown;  // centreImageShown afterwards
};

// Seat 0 has 40 in, the sum that humanBet is measured against.
class CallOrCheck : public ::testing::TestWithParam<ButtonCase> {
protected:
    void SetUp() override
    {
        table::drawingTable();
        table::seat(0, 1000, 40, kActionRaise);
        table::seat(9, 1000);
    }
};

TEST_P(CallOrCheck, ChoosesFromTheBettingState)
{
    const ButtonCase& c = GetParam();
    game.structure = c.structure;
    street = c.street;
    game.bet[9] = c.humanBet;
    game.lastRaiseAmount = c.lastRaiseAmount;
    game.betMadeInStreet = c.betMadeInStreet;
    // Every case asks for 769, so a result of 763 or 770 is the draw's own choice.
    game.drawImage(769, 250, 200, 0);
    EXPECT_EQ(centreImageShown, c.shown);
}

// Under limit on street 0 the human's bet decides: 0 against 40 gives the call button 763, and 40
// gives the check button 769. On street 1 betMadeInStreet decides: 1 gives 763, while a
// lastRaiseAmount of 40 by itself still gives 769. The other two structures turn the request into
// the bet panel, 770.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallOrCheck,
    ::testing::Values(ButtonCase{"LimitPreflopNothingIn", kLimit, 0, 0, 0, 0, 763},
                      ButtonCase{"LimitPreflopBlindIn", kLimit, 0, 40, 0, 0, 769},
                      ButtonCase{"LimitFlopBetMade", kLimit, 1, 40, 40, 1, 763},
                      ButtonCase{"LimitFlopRaiseAmountOnly", kLimit, 1, 40, 40, 0, 769},
                      ButtonCase{"LimitFlopNoBet", kLimit, 1, 40, 0, 0, 769},
                      ButtonCase{"NoLimitGivesTheBetPanel", kNoLimit, 0, 0, 0, 0, 770},
                      ButtonCase{"PotLimitGivesTheBetPanel", kPotLimit, 1, 40, 40, 1, 770}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingState, CallAndCheckButtonsAreRefusedWhileTheHumanIsOut)
{
    game.structure = kLimit;
    game.outOfBetting[9] = 1;
    game.drawImage(763, 250, 200, 0);
    EXPECT_EQ(centreImageShown, 999);
}

// The first argument is the strip cell. Cell 5 must leave the mark alone and cell 6, the all-in
// label, sets it; spriteFrame ends at its idle 1.
TEST_F(DrawingState, AllInLabelMarksThatAnAllInHappened)
{
    game.drawNumber(5, 776, 50, 394, 0);
    EXPECT_EQ(game.allInHappened, 0);
    game.drawNumber(6, 776, 50, 394, 0);
    EXPECT_EQ(game.allInHappened, 1);
    EXPECT_EQ(spriteFrame, 1);
}

TEST_F(DrawingState, EndOfHandButtonSkipsDelaysAndLocksTheBetControls)
{
    game.drawImage(762, 151, 176, 0);
    EXPECT_EQ(skipDelays, 1);
    EXPECT_EQ(betControlsLocked, 117);
    EXPECT_EQ(centreImageShown, 762);

    // Cleared by hand, since the 762 from the first draw would otherwise hide whether the later
    // requests were refused.
    centreImageShown = 999;
    game.drawImage(728, 151, 326, 0);
    game.drawImage(770, 151, 176, 0);
    EXPECT_EQ(centreImageShown, 999) << "bet-panel pictures stay away while locked";
}

// Leaving 75 shows that the repaint was taken, and 770 shows that the panel stands again after it.
TEST_F(DrawingState, BetPanelRepaintsTheTableOnceAfterItWasErased)
{
    game.raisesInStreet[0] = 1;
    game.raisesInStreet[1] = 1;
    betPanelRepaintState = 75;
    game.toAct[9] = 1;
    game.drawImage(770, 151, 176, 0);
    EXPECT_EQ(betPanelRepaintState, 77);
    EXPECT_EQ(centreImageShown, 770) << "the repaint drew the panel again";
}

}  // namespace
