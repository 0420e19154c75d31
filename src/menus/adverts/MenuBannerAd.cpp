/*
 * Places the menu banner at the bottom of the stage and leaves loading, showing and disposal to
 * the BannerAd it holds. The placing callback and the two centring methods share placeX, so the
 * recorded choice gives the same position before and after a load.
 */
#include "menus/adverts/MenuBannerAd.h"

#include "data/config/AppConfig.h"
#include "engine/utils/ScreenSize.h"

namespace lobwick::menus {

using engine::ScreenSize;

MenuBannerAd::MenuBannerAd()
    : _ad(BannerAd::Values{data::AppConfig::menuLeaderboardId, data::AppConfig::menuBannerId, 296,
                           "Banner menu requested", "Banner menu loaded", "Banner menu loaded invalid state",
                           "Banner menu failed to load", [this](double width, double height) {
                               return platform::Point{placeX(width), ScreenSize::stageHeight - height};
                           }}) {}

// With a stage 1000 wide, an ad 300 wide and scale 2, centred gives 350 and off centre gives 350 -
// 45 * 2 = 260.
double MenuBannerAd::placeX(double width) const {
    return (ScreenSize::stageWidth - width) / 2 - (_offCentre ? dailyOffset * ScreenSize::scale : 0);
}

void MenuBannerAd::centreAd() {
    if (_ad.disposed()) return;
    _offCentre = false;
    // Before a load only the flag changes; the placing callback reads it later.
    if (_ad.loaded()) _ad.setX(placeX(_ad.width()));
}

void MenuBannerAd::offCentreAd() {
    if (_ad.disposed()) return;
    _offCentre = true;
    if (_ad.loaded()) _ad.setX(placeX(_ad.width()));
}

}  // namespace lobwick::menus
