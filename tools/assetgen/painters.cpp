#include "painters.h"

namespace assets {

QImage paintAsset(const AssetSpec& spec) {
    const int t = spec.imageType;
    if (t >= 0 && t <= 52) return paintCardAsset(spec);
    if (t == 748) return paintChipAsset(spec);
    if (spec.kind == Kind::Strip) return paintStrip(spec);
    if (spec.kind == Kind::Tile) return paintFelt();
    if (spec.kind == Kind::GaugeBar) return paintGaugeBar();
    switch (t) {
    case 728: case 734: case 743: case 751: case 762: case 763: case 764: case 769: case 770:
        return paintBetPanelPicture(spec);
    case 720: case 721: case 722: case 723: case 724: case 725: case 739: case 744: case 752:
    case 767:
        return paintScreenPicture(spec);
    default:
        return paintTablePicture(spec);
    }
}

}  // namespace assets
