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
QImage paintCardAsset(const AssetSpec& asset);

// Chips, coin, dealer button, felt tile (paint_chips.cpp).
QImage drawChip(int value, double scale);
QImage drawChipTop(int value, double diameter);  // seen from above, with its value
QImage paintChipAsset(const AssetSpec& asset);
QImage paintFelt();
QImage paintDealerButton();

// Strips of digits, labels, portraits and hand names (paint_strips.cpp).
QImage paintStrip(const AssetSpec& asset);
QImage paintGaugeBar();

// Table pictures (paint_table.cpp, paint_bet_panel.cpp).
QImage paintTablePicture(const AssetSpec& asset);
QImage paintBetPanelPicture(const AssetSpec& asset);

// Start screen, options screen, notices (paint_screens.cpp).
QImage paintScreenPicture(const AssetSpec& asset);

// Any picture of the list by its file.
QImage paintAsset(const AssetSpec& asset);

}  // namespace assets
