// The painters of every picture the game loads. Each returns the finished
// RGB picture of its file (teal where it is see-through); the drawing helpers
// return the antialiased drawing for reuse in larger pictures.
#pragma once

#include <QImage>

#include "asset_list.h"
#include "paint_kit.h"

namespace assets {

// Cards (paint_cards.cpp).
QImage drawCardFace(int code);
QImage drawCardBack();
QImage paintCardAsset(const AssetSpec& spec);

// Chips, coin, dealer button, felt tile (paint_chips.cpp).
QImage drawChip(int value, double scale);
QImage drawChipTop(int value, double diameter);  // seen from above, with its value
QImage paintChipAsset(const AssetSpec& spec);
QImage paintFelt();
QImage paintDealerButton();

// Strips of digits, labels, portraits and hand names (paint_strips.cpp).
QImage paintStrip(const AssetSpec& spec);
QImage paintGaugeBar();

// Table pictures (paint_table.cpp, paint_bet_panel.cpp).
QImage paintTablePicture(const AssetSpec& spec);
QImage paintBetPanelPicture(const AssetSpec& spec);

// Start screen, options screen, notices (paint_screens.cpp).
QImage paintScreenPicture(const AssetSpec& spec);

// Any picture of the list by its file.
QImage paintAsset(const AssetSpec& spec);

}  // namespace assets
