// Drawing the options screen, whole or by the section a click changed.
#include "presentation/options_screen.h"

#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/opponents/seat_profile.h"
#include "engine/image_table.h"
#include "presentation/pen.h"
#include "presentation/window_access.h"

namespace {

constexpr int kWhite = 13;
constexpr int kHighlight = 4;  // maroon
constexpr int kFramePen = 1;

// Passed as the last argument of every drawNumber call on this page, so the numbers in both
// columns are spaced alike.
constexpr int kDigitStep = 7;

constexpr int kMaroonText = 1;
constexpr int kYellowText = 14;
constexpr int kSerif = 1;
constexpr int kTimes = 2;

// One row per initial stake. Index i of both arrays is also the index of the box on screen: 0 and
// 1 in the upper row, 2 and 3 below.
struct StakeChoices {
    int stake;
    int bigBlinds[4];
    int maxBets[4];
};

// Big blind and maximum bet choices by initial stake.
constexpr StakeChoices kStakeChoices[] = {
    {1000, {20, 30, 40, 60}, {100, 150, 200, 250}},
    {2000, {20, 30, 50, 80}, {100, 200, 300, 500}},
    {3000, {20, 40, 60, 100}, {150, 300, 500, 700}},
    {4000, {20, 40, 100, 160}, {200, 400, 700, 1000}},
};

// Takes the place of a row's maxBets when bets are counted; these four do not depend on the
// initial stake.
constexpr int kRaiseCaps[4] = {2, 3, 4, kNoRaiseCap};

struct Point {
    int x, y;
};

// Where each character's name is written.
constexpr Point kNameAt[12] = {
    {357, 85}, {476, 85}, {607, 85}, {733, 85}, {354, 205}, {484, 205},
    {607, 205}, {726, 205}, {355, 325}, {481, 325}, {609, 325}, {728, 325},
};

// A filled rectangle of vertical pen lines.
void fillBand(int colour, int x1, int x2, int y1, int y2)
{
    // Both ends are included, and the pen keeps this colour afterwards, so whoever draws lines
    // next must set its own.
    penColour(colour);
    for (int x = x1; x <= x2; ++x) penLine(x, y1, x, y2);
}

// Draws in the pen colour the caller has set.
void frame(int x1, int y1, int x2, int y2)
{
    penLine(x1, y1, x2, y1);
    penLine(x2, y1, x2, y2);
    penLine(x2, y2, x1, y2);
    penLine(x1, y2, x1, y1);
}

// Refills the choices from the current stake and betting mode. With no matching row the lists keep
// what they held.
void fillChoiceLists(Game& g)
{
    for (const StakeChoices& row : kStakeChoices) {
        if (row.stake != g.initialStake) continue;
        for (int i = 0; i < 4; ++i) {
            g.bigBlindOptions[i] = row.bigBlinds[i];
            g.raiseCapOptions[i] = g.countBetsMode == 1 ? kRaiseCaps[i] : row.maxBets[i];
        }
    }
}

// A setting that is none of its choices becomes the nearest end of them.
// Lists never filled (an initial stake none of the table's) hold no choice
// and leave the setting alone.
void fitToChoices(int& value, const int (&choices)[4])
{
    // Only a value above the whole list goes to the largest choice; any other misfit takes the
    // smallest. Against 20, 30, 40, 60 a big blind of 80 becomes 60, but 50 becomes 20.
    int smallest = choices[0], largest = choices[0];
    for (int c : choices) {
        if (c == value) return;
        if (c < smallest) smallest = c;
        if (c > largest) largest = c;
    }
    if (smallest <= 0) return;
    value = value > largest ? largest : smallest;
}

// Longer numbers start further left to stay centred on the tile: 60 at 35, 150 at 32, 1000 at 28.
int digitsOffset(int value) { return value < 99 ? 35 : value < 999 ? 32 : value < 9999 ? 28 : 24; }

void drawPageFrame(Game& g)
{
    // The page is 796 x 582; in a larger window the white reaches the edges,
    // so no part of the table shows around it.
    fillBand(kWhite, -layoutOffsetX, std::max(795, windowWidth() - layoutOffsetX), -layoutOffsetY,
             std::max(581, windowHeight() - layoutOffsetY));
    g.drawText(275, 4, "GAME OPTIONS", kMaroonText, 1, kTimes);
    if (g.countBetsMode == 1) {
        g.drawText(30, 40, "Lower Stake", kMaroonText, -1, kTimes);
        g.drawText(20, 255, "Number of bets", kMaroonText, -1, kTimes);
        g.drawText(24, 272, "Maximum of bets per player", kMaroonText, -7, kSerif);
        g.drawText(5, 420, "Max.per all players     No raise cap", kMaroonText, -7, kSerif);
    } else {
        g.drawText(45, 40, "MIN BET", kMaroonText, -1, kTimes);
        g.drawText(45, 255, "MAX BET", kMaroonText, -1, kTimes);
    }
    g.drawText(202, 38, "Number of", kMaroonText, -1, kTimes);
    g.drawText(202, 54, "opponents", kMaroonText, -1, kTimes);
    g.drawText(186, 255, "   Initial cash", kMaroonText, -1, kTimes);
    g.drawText(475, 40, "OPPONENTS", kMaroonText, -1, kTimes);

    // Needed here because fillBand left the pen white.
    penColour(kFramePen);
    for (int left : {2, 162})
        for (auto [top, bottom] : {std::pair{35, 240}, std::pair{255, 440}}) frame(left, top, left + 155, bottom);
    frame(322, 35, 790, 440);

    // Four tiles to a row: k = 6 is column 2, row 1, so its tile stands at 590, 220.
    for (int k = 0; k < 12; ++k) g.drawImage(picture::kCharacterTile, 340 + 125 * (k % 4), 100 + 120 * (k / 4), 0);
    for (const CharacterEntry& c : characterTable) {
        g.drawText(c.firstX, c.firstY, c.firstLine, kMaroonText, -7, kSerif);
        g.drawText(c.secondX, c.secondY, c.secondLine, kMaroonText, -7, kSerif);
    }
    g.drawImage(picture::kOptionsOk, 588, 440, 0);
}

// One choice box of the left-hand column: its highlight, tile and value.
void drawChoiceBox(Game& g, int i, int top, int value, bool chosen, bool showValue)
{
    const int c = i % 2, r = i / 2;
    // The band is larger than the tile drawn over it, so its rim shows as the highlight. An
    // unchosen box is painted white too, which wipes out a highlight from an earlier drawing. Box
    // 3 with top 75 fills x 85 to 151 and y 155 to 211.
    fillBand(chosen ? kHighlight : kWhite, 7 + 78 * c, 73 + 78 * c, top + 80 * r, top + 56 + 80 * r);
    g.drawImage(picture::kOptionTile, 12 + 78 * c, top + 5 + 80 * r, 0);
    if (showValue) g.drawNumber(value, picture::kSmallDigits, 78 * c + digitsOffset(value), top + 23 + 80 * r, kDigitStep);
}

// One box of the middle column: highlight, tile and label.
void drawMiddleBox(Game& g, int i, int top, int label, int labelX, bool chosen)
{
    const int c = i % 2, r = i / 2;
    fillBand(chosen ? kHighlight : kWhite, 168 + 78 * c, 234 + 78 * c, top + 80 * r, top + 56 + 80 * r);
    g.drawImage(picture::kOptionTile, 173 + 78 * c, top + 5 + 80 * r, 0);
    g.drawNumber(label, picture::kSmallDigits, labelX + 78 * c, top + 23 + 80 * r, kDigitStep);
}

void drawBigBlinds(Game& g)
{
    for (int i = 0; i < 4; ++i)
        drawChoiceBox(g, i, 75, g.bigBlindOptions[i], g.bigBlindOptions[i] == g.bigBlind, true);
}

void drawRaiseCaps(Game& g)
{
    for (int i = 0; i < 4; ++i) {
        const int choice = g.raiseCapOptions[i];
        // The fourth box stays without a number when it means no cap; the page frame writes that
        // caption beneath it.
        drawChoiceBox(g, i, 285, choice, choice == g.raiseCap, !(i == 3 && choice == kNoRaiseCap));
    }
}

void drawOpponentCount(Game& g)
{
    const bool ten = largestTable() == 10;
    constexpr int kTenLabels[4] = {1, 5, 7, 9};
    constexpr int kEightLabels[4] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        // Characters can be added or removed one at a time, so the table size may fall between the
        // labels; halving it picks a box anyway. With ten seats, 6 and 7 both light box 1, and
        // anything below 6 lights box 0. With eight, 2 lights box 0 and 8 lights box 3.
        const bool chosen = ten ? i + 2 == g.tableSize / 2 || (i == 0 && g.tableSize < 6) : i + 1 == g.tableSize / 2;
        drawMiddleBox(g, i, 75, ten ? kTenLabels[i] : kEightLabels[i], 198, chosen);
    }
}

void drawInitialCash(Game& g)
{
    for (int i = 0; i < 4; ++i) drawMiddleBox(g, i, 285, initialStakeTable[i], 189, initialStakeTable[i] == g.initialStake);
}

void drawCharacters(Game& g)
{
    for (int k = 0; k < 12; ++k) {
        const int x = 125 * (k % 4), y = 120 * (k / 4);
        const bool selected = g.opponentInUse[k] != 0;
        const int band = selected ? kHighlight : kWhite;
        // Four bands make a border around the tile, so the picture need not be drawn again. The
        // top band covers the name, which is why the name is written last.
        fillBand(band, 335 + x, 404 + x, 84 + y, 101 + y);
        fillBand(band, 335 + x, 404 + x, 160 + y, 165 + y);
        fillBand(band, 335 + x, 339 + x, 84 + y, 165 + y);
        fillBand(band, 400 + x, 404 + x, 84 + y, 165 + y);
        g.drawText(kNameAt[k].x, kNameAt[k].y, g.characterNames[k], selected ? kYellowText : kMaroonText, -5, kTimes);
    }
}

}  // namespace

int largestTable() { return screenWidth() > 999 ? 10 : 8; }

// Counts selection flags, not occupied seats; a click on a player count compares this with the
// table size less one to decide whether to rebuild the line-up.
int selectedCharacterCount()
{
    int count = 0;
    for (int flag : game.opponentInUse)
        if (flag) ++count;
    return count;
}

void Game::drawOptionsScreen()
{
    // The lists come first, then the settings are fitted to them, so that the boxes below compare
    // against current choices. This happens for every section, because a new stake or betting mode
    // can leave the old big blind or cap outside its list.
    fillChoiceLists(*this);
    fitToChoices(bigBlind, bigBlindOptions);
    fitToChoices(raiseCap, raiseCapOptions);

    const int s = optionsSection;
    // Must precede the other sections, since it paints the whole page white.
    if (s == kOptionsEverything) drawPageFrame(*this);
    // A new initial cash brings other choices, so both left-hand groups are redrawn with it.
    if (s == kOptionsEverything || s == kOptionsBigBlind || s == kOptionsInitialCash) drawBigBlinds(*this);
    if (s == kOptionsEverything || s == kOptionsRaiseCap || s == kOptionsInitialCash) drawRaiseCaps(*this);
    // Selecting or removing a character changes the table size, and with it the highlighted count.
    if (s == kOptionsEverything || s == kOptionsOpponentCount || s == kOptionsCharacters) drawOpponentCount(*this);
    if (s == kOptionsEverything || s == kOptionsInitialCash) drawInitialCash(*this);
    if (s == kOptionsEverything || s == kOptionsCharacters) drawCharacters(*this);
}
