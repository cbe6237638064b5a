#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "engine/globals.h"
#include "platform/test_hooks.h"
#include "presentation/window_state.h"
#include "support/screen_log.h"
#include "window_session.h"

using namespace buttons;

namespace {

bool humanMustAct() { return game.handState != 5 && game.toAct[9] && !game.outOfBetting[9]; }

// The call or check button drawn last: "knp362.bmp" reads Call.
std::string lastAnswerButton()
{
    std::string last;
    for (const platform::LogEntry& e : platform::hooks().log())
        if (e.kind == platform::LogKind::Draw && (e.name == "knp362.bmp" || e.name == "knp361.bmp")) last = e.name;
    return last;
}

// The action label drawn last on the human's plate (2 call, 3 check), even
// when a new street has emptied the plate since.
int lastHumanLabelCell()
{
    int cell = -1;
    for (const screen_log::Drawn& d : screen_log::pictures("bets.bmp"))
        if (d.y == 394 + layoutOffsetLow && d.x > 2 * seatSpacing && d.x < 2 * seatSpacing + 90)
            cell = d.source.left / 37;
    return cell;
}

// From the start screen to a Limit table.
void startLimit(WindowSession& s)
{
    s.play();
    s.clickTable(kStructureX, kLimitBoxRow);
    ASSERT_EQ(game.structure, kLimit);
}

}  // namespace

// Under Limit the button reads Call whenever the human owes chips (the small
// blind facing the big blind, a street after a computer's bet), and his
// click then shows CALL, never CHECK.
TEST(CallButton, ReadsCallWheneverTheHumanOwesChips)
{
    WindowSession s(61);
    startLimit(s);
    int owedTurns = 0, smallBlindTurns = 0;
    for (int hand = 0; hand < 12; ++hand) {
        for (int clicks = 0; clicks < 40 && game.handState != 5; ++clicks) {
            if (!humanMustAct()) {
                s.clickTable(kLimitCallX, kLimitCallRow);
                continue;
            }
            const bool owes = game.bet[9] < game.betLevel(0);
            const int streetNow = street;
            if (owes) {
                ++owedTurns;
                if (street == 0 && game.bet[9] * 2 == game.bigBlind) ++smallBlindTurns;
                EXPECT_EQ(lastAnswerButton(), "knp362.bmp") << "hand " << hand << " street " << street;
            } else {
                EXPECT_EQ(lastAnswerButton(), "knp361.bmp") << "hand " << hand << " street " << street;
            }
            platform::hooks().clearLog();
            s.clickTable(kLimitCallX, kLimitCallRow);
            if (street == streetNow && game.handState != 5) {
                EXPECT_EQ(lastHumanLabelCell(), owes ? 2 : 3) << "hand " << hand << " street " << street;
            }
        }
        s.clickTable(kNextHandX, kNextHandRow);
    }
    EXPECT_GT(owedTurns, 0);
    EXPECT_GT(smallBlindTurns, 0);
}

// The small blind facing the big blind with nobody raising: nothing was bet
// in the street beyond the blinds, yet he owes half a big blind.
TEST(CallButton, SmallBlindFacingTheBigBlindCalls)
{
    WindowSession s(62);
    s.play();
    s.clickTable(kStructureX, kLimitBoxRow);
    for (int hand = 0; hand < 6 && !(humanMustAct() && street == 0 && game.lastRaiseAmount == 0); ++hand) {
        for (int clicks = 0; clicks < 40 && game.handState != 5; ++clicks) s.clickTable(kLimitCallX, kLimitCallRow);
        s.clickTable(kNextHandX, kNextHandRow);
    }
    ASSERT_TRUE(humanMustAct() && street == 0 && game.lastRaiseAmount == 0 && game.betMadeInStreet == 0);
    ASSERT_EQ(game.betLevel(0), game.bigBlind);
    game.bet[9] = game.bigBlind / 2;  // he has posted the small blind
    platform::hooks().clearLog();
    s.form().invalidate();
    s.idle();
    EXPECT_EQ(lastAnswerButton(), "knp362.bmp");
    platform::hooks().clearLog();
    s.clickTable(kLimitCallX, kLimitCallRow);
    EXPECT_EQ(lastHumanLabelCell(), 2);
}

namespace {

// Felt shows green above red and blue; the Limit buttons' frame, header and
// faces (brown, blue, red, grey) do not.
bool isFelt(platform::Colour c) { return c.g > c.r && c.g > c.b; }

}  // namespace

// A Limit hand the human calls down to the showdown: the end-of-hand button
// takes the place of the Call / Raise / Fold buttons, and no part of them is
// left around it (their header above it, the foot of Fold below it).
TEST(CallButton, EndOfHandButtonLeavesNothingOfTheLimitButtons)
{
    WindowSession s(63);
    startLimit(s);
    // Base-layout points of the buttons' picture outside the end-of-hand
    // button: the header, the tops of Call and Raise, the foot of Fold.
    constexpr struct {
        int x, y;
    } kOutside[] = {{334, 212}, {300, 240}, {365, 240}, {300, 325}, {370, 325}};
    int showdowns = 0;
    for (int hand = 0; hand < 12 && showdowns < 2; ++hand) {
        bool answeredLast = false;
        for (int clicks = 0; clicks < 40 && game.handState != 5; ++clicks) {
            answeredLast = humanMustAct();
            s.clickTable(kLimitCallX, kLimitCallRow);
        }
        if (answeredLast && !game.outOfBetting[9]) {
            ++showdowns;
            for (const auto& p : kOutside) {
                const platform::Colour c = s.form().canvas().pixel(p.x + layoutOffsetX, p.y + layoutOffsetY);
                EXPECT_TRUE(isFelt(c)) << "hand " << hand << " at (" << p.x << ", " << p.y << ") colour " << std::hex
                                       << c.value();
            }
        }
        s.clickTable(kNextHandX, kNextHandRow);
    }
    EXPECT_GT(showdowns, 0);
}
