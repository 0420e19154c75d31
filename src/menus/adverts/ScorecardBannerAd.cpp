/*
 * Keeps the base class's record in step with the real banner. Each override acts on the BannerAd
 * first, then calls the base version only if the ad's state bears it out.
 */
#include "menus/adverts/ScorecardBannerAd.h"

#include "data/config/AppConfig.h"
#include "engine/utils/ScreenSize.h"

namespace lobwick::menus {

using engine::ScreenSize;

// With a display 2400 wide and a safe width of 2200, the banner's x is (2400 - 2200) / 2 = 100.
ScorecardBannerAd::ScorecardBannerAd()
    : _ad(BannerAd::Values{data::AppConfig::scorecardLeaderboardId, data::AppConfig::scorecardBannerId, 284,
                           "Banner game requested", "Banner game loaded", "Banner game loaded invalid state",
                           "Banner game failed to load", [](double, double) {
                               // Inset by the notch's share on each side; (0, 0) without one.
                               return platform::Point{
                                   (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2,
                                   (ScreenSize::displayHeight - ScreenSize::safeDisplayHeight) / 2};
                           }}) {}

void ScorecardBannerAd::create() {
    _ad.create();
    // A create that leaves no advert is not recorded.
    if (_ad.hasAdvert()) ScorecardBanner::create();
}

void ScorecardBannerAd::show() {
    _ad.show();
    if (_ad.visible()) ScorecardBanner::show();
}

void ScorecardBannerAd::hide() {
    _ad.hide();
    if (!_ad.visible()) ScorecardBanner::hide();
}

void ScorecardBannerAd::dispose() {
    // Read before disposing, since the question is whether there was an advert to dispose of.
    const bool held = _ad.hasAdvert();
    _ad.dispose();
    if (held) ScorecardBanner::dispose();
}

}  // namespace lobwick::menus
