/*
 * Picks the painter for an asset by testing card and chip numbers first, then the kind, then the
 * remaining numbers, so the order of the tests matters; a non-negative number that no case names
 * goes to the table painter.
 */
#include "painters.h"

namespace assets {

QImage paintAsset(const AssetSpec& asset) {
    const int t = asset.imageType;
    if (t >= 0 && t <= 52) return paintCardAsset(asset);
    if (t == 748) return paintChipAsset(asset);
    if (asset.kind == Kind::Strip) return paintStrip(asset);
    if (asset.kind == Kind::Tile) return paintFelt();
    if (asset.kind == Kind::GaugeBar) return paintGaugeBar();
    if (t < 0) return paintScreenPicture(asset);
    switch (t) {
    case 728: case 734: case 743: case 751: case 762: case 763: case 764: case 769: case 770:
        return paintBetPanelPicture(asset);
    case 720: case 721: case 722: case 723: case 724: case 725: case 739: case 744: case 752:
    case 767:
        return paintScreenPicture(asset);
    default:
        return paintTablePicture(asset);
    }
}

}  // namespace assets
