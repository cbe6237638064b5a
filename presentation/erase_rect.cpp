// Repainting a rectangle with the background texture: the guards that keep
// the bet panel and the settled hand on screen, the bookkeeping of the
// pictures the erase covers, the band movement and the 50-pixel tiling.
#include <algorithm>

#include "engine/game.h"
#include "engine/globals.h"
#include "engine/image_table.h"
#include "presentation/table_rules.h"
#include "presentation/window_access.h"
#include "presentation/window_state.h"

namespace {

// Window boxes of the centre pictures, before the offsets; an erase that
// reaches past all four sides of the box forgets the picture.
struct CentreBox {
    int type;
    int left, right, top, bottom;
};

constexpr CentreBox kCentreBoxes[] = {
    {picture::kFlop, 261, 433, 251, 334},
    {picture::kTurn, 261, 433, 251, 334},
    {picture::kRiver, 261, 433, 251, 334},
    {picture::kEndOfHandButton, 231, 405, 251, 334},
    {picture::kCallButton, 251, 419, 201, 359},
    {picture::kCheckButton, 251, 419, 201, 359},
    {picture::kBetPanel, 152, 450, 181, 380},
};

bool isSettlementBox(int top, int bottom)
{
    return (top == 180 && bottom == 241) || (top == 169 && bottom == 372) || (top == 292 && bottom == 356);
}

// The rectangle of the bet panel and its slider.
bool isBetPanelArea(int top, int bottom, int left, int right)
{
    return left >= 150 && right < 444 && top > 158 && bottom < 374 && right - left > 250;
}

int nextGridLine(int v) { return (v / kTileSize + 1) * kTileSize; }

}  // namespace

void Game::windowEraseRect(int top, int bottom, int left, int right)
{
    const int offX = layoutOffsetX, offY = layoutOffsetY, offLow = layoutOffsetLow;
    if (offX == 0 && right > 808) return;
    if (handOver && isSettlementBox(top, bottom)) return;

    if (isBetPanelArea(top, bottom, left, right)) {
        const bool humanCanBet = !outOfBetting[9] && !hasAllInRecord(*this, 9) && handState != kHandOver;
        if (humanCanBet && panelStructure(*this) && spriteFrame != kForcedEraseMode) return;
        if (betSliderShown()) {
            parkBetSlider();
            suppressReopen = 0;
            betPanelRepaintState = 75;
        } else if (handState == kHandOver && panelStructure(*this)) {
            top += 15;
        }
    }

    const int width = windowWidth();
    if (left == 0 && top == 0 && width > 1020 && width < 1200) right += 70;

    for (const CentreBox& box : kCentreBoxes) {
        if (box.type != centreImageShown) continue;
        if (left < offX + box.left && right > offX + box.right && top < offY + box.top &&
            bottom > offY + box.bottom)
            centreImageShown = kNoCentrePicture;
    }
    if (left <= 0 && right > 147 && top < offY + 179 && bottom > offY + 255) knp15UpperShown = 0;

    if (right - left > 500 && bottom - top > 500) {
        right += 2 * offX;
        bottom += offLow;
    } else if (top > 150 && top < 320 && top != 180 && top != 183 && top != 294) {
        if (left > 400) {
            left += 2 * offX;
            right += 2 * offX;
        } else if (left > 150) {
            left += offX;
            right += offX;
        }
    }
    if (top > 320 || top == 292 || top == 294) {
        top += offLow;
        bottom += offLow;
    } else if (top > 150 && top != 180 && top != 183) {
        top += offY;
        bottom += offY;
    }

    for (int py = top; py < bottom; py = std::min(nextGridLine(py), bottom)) {
        const int pieceBottom = std::min(nextGridLine(py), bottom);
        for (int px = left; px < right;) {
            const int pieceRight = std::min(nextGridLine(px), right);
            spriteFrame = pieceBottom;
            drawImage(picture::kBackgroundTile, px, py, pieceRight);
            spriteFrame = 1;
            px = pieceRight;
        }
    }
}
