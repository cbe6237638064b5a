// Numbers from digit strips, label cells, text and pen lines.
#include <cstdio>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/image_table.h"
#include "presentation/pen.h"
#include "presentation/screen_output.h"
#include "presentation/seat_text.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

namespace {

// These strips hold whole labels, so the value picks one frame and is not split into digits.
bool isLabelStrip(int type)
{
    return type == picture::kActionLabels || type == picture::kCharacterStrip || type == picture::kHandNames;
}
bool isDigitStrip(int type)
{
    return type == picture::kSmallDigits || type == picture::kBetDigits || type == picture::kBigDigits ||
           type == picture::kRaiseDigits;
}

constexpr int kAllInCell = 6;
constexpr const char* kSuitLetters[4] = {"s", "c", "d", "h"};
constexpr const char* kRankTexts[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

}  // namespace

// Draws a value from a picture strip: a label as the frame of that number, digits as one frame per
// decimal place, step pixels apart. Other types draw nothing. Asking for kAllInCell of the action
// labels also sets allInHappened, so the call changes game state.
void Game::windowDrawNumber(int value, int type, int x, int y, int step)
{
    if (type == picture::kActionLabels && value == kAllInCell) allInHappened = 1;
    if (isLabelStrip(type)) {
        spriteFrame = value;
        drawImage(type, x, y, 0);
    } else if (isDigitStrip(type)) {
        int rest = value;
        for (int place = 1000000; place >= 1; place /= 10) {
            // Tests the whole value, not the rest, so inner zeros are drawn: 305 skips the places
            // down to 1000, then gives 3, 0 and 5. A value of 0 or below draws no digit.
            if (value < place) continue;
            spriteFrame = rest / place;
            drawImage(type, x, y, 0);
            x += step;
            rest %= place;
        }
    }
    spriteFrame = 1;
}

namespace {

// The window position of a text given at a base-layout position; `across`
// false keeps it in its column. `onFelt` lays the table's felt under the
// text's line first.
void writeText(int x, int y, const char* text, int colour, int size, int font, bool across, bool onFelt = false)
{
    const int offX = layoutOffsetX, offY = layoutOffsetY, offLow = layoutOffsetLow;
    const int width = windowWidth();
    if (screenMode == 5) {
        x += offX;
        y += offY;
    } else if (y == 90 || y == 426) {
        y += offLow;
    } else {
        // The column test reads the base y, so x has to move before y does. With offsets 100, 70
        // and 145, a text at 500, 200 lands at 700, 270.
        if (across && ((y > 150 && y < 370) || x > 740)) {
            if (x > 480) x += 2 * offX;
            else if (x > 90) x += offX;
        }
        // A y of window height - 69 already follows the window's size and takes no offset.
        if (y != windowHeight() - 69) {
            if (y > 370) y += offLow;
            else if (y > 150) y += offY;
        }
    }
    // Checked after the shift: in an 800 pixel window an x above 750 becomes 702.
    if (x > width - 50) x = width - 98;

    const std::uint32_t rgb = colour >= 0 && colour < 15 ? textColourTable[colour] : kKeepColour;
    if (onFelt) paintTextGround(findImage(picture::kBackgroundTile)->file, x, y, text, fontName(font), 15 + size);
    paintText(x, y, text, rgb, fontName(font), 15 + size);
}

}  // namespace

void Game::windowDrawText(int x, int y, const char* text, int colour, int size, int font)
{
    writeText(x, y, text, colour, size, font, true);
}

void drawSeatText(int x, int y, const char* text, int colour, int size, int font)
{
    writeText(x, y, text, colour, size, font, false);
}

void drawSeatTextOnFelt(int x, int y, const char* text, int colour, int size, int font)
{
    writeText(x, y, text, colour, size, font, false, true);
}

void Game::windowDrawCardText(int suit, int rank, int x, int y, int row)
{
    // Row 0 lies 18 pixels below y, each further row 21 lower. A suit or rank out of range is left
    // out.
    const int ty = y + 21 * row + 18;
    if (suit >= 0 && suit < 4) drawText(x + 20, ty, kSuitLetters[suit], 7, 3, 2);
    if (rank >= 0 && rank < 13) drawText(x + 32, ty, kRankTexts[rank], 7, 3, 2);
}

void penLine(int x1, int y1, int x2, int y2)
{
    if (screenMode == 5) {
        x1 += layoutOffsetX;
        x2 += layoutOffsetX;
        y1 += layoutOffsetY;
        y2 += layoutOffsetY;
    }
    paintLine(x1, y1, x2, y2);
}

void penColour(int index)
{
    // An index outside 0..15 keeps the current pen.
    if (index < 0 || index >= 16) return;
    setPaintPen(penColourTable[index]);
}
