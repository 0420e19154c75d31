/*
 * Picks the phone or the tablet ad unit by converting the stage size to ad points, afresh on each
 * call.
 */
#include "menus/adverts/AdUnits.h"

#include <cmath>

#include "engine/utils/ScreenSize.h"
#include "nativeExtensions/mopub/MoPub.h"

namespace lobwick::menus {

bool isTabletForAds() {
    const double factor = nativeExtensions::MoPub::adScaleFactor();
    // Unknown (0, or anything that is no positive number): never divide by it.
    if (!(std::isfinite(factor) && factor > 0)) return false;
    // A 2048 by 1536 stage at factor 2 gives 1024 by 768, which just counts as a tablet.
    const double longSide = engine::ScreenSize::stageWidth / factor;
    const double shortSide = engine::ScreenSize::stageHeight / factor;
    return longSide >= kTabletLongSidePoints && shortSide >= kTabletShortSidePoints;
}

std::string_view adUnitFor(std::string_view phoneUnit, std::string_view tabletUnit) {
    return isTabletForAds() ? tabletUnit : phoneUnit;
}

}  // namespace lobwick::menus
