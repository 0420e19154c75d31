#pragma once

#include <string_view>

namespace lobwick::menus {

// The ad network sells phone and tablet units apart. A device counts as a tablet when its stage,
// in ad points, is at least 1024 on the long side and 768 on the short side.
inline constexpr double kTabletLongSidePoints = 1024;
inline constexpr double kTabletShortSidePoints = 768;

// The stage (engine::ScreenSize::stageWidth as the long side, stageHeight as the short) over the
// ad network's scale factor. A factor of 0 means the device does not know it yet: a phone. An
// error reading the factor (no native side) reaches the caller.
bool isTabletForAds();

// The tablet unit on a tablet, else the phone unit; errors as isTabletForAds.
std::string_view adUnitFor(std::string_view phoneUnit, std::string_view tabletUnit);

}  // namespace lobwick::menus
