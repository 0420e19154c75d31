/*
 * Connects the advert policy to the menus' advert views. The policy receives functions that build
 * the views, not the views themselves, so none is made here and each call gives a new one.
 */
#include "app/AdvertWiring.h"

#include <optional>

#include "menus/adverts/CrossPromoOverlayView.h"
#include "menus/adverts/InterstitialAdView.h"
#include "menus/adverts/MenuBannerAd.h"
#include "menus/adverts/RewardedVideoView.h"
#include "menus/adverts/ScorecardBannerAd.h"
#include "shell/AdvertPolicy.h"
#include "shell/App.h"

namespace lobwick {

std::shared_ptr<shell::AdvertPolicy> makeAdvertPolicy(shell::App& app) {
    shell::AdvertParts parts;
    parts.rewardedVideos = [] { return std::make_shared<menus::RewardedVideoView>(); };
    parts.menuBanner = [] { return std::make_shared<menus::MenuBannerAd>(); };
    parts.scorecardBanner = [] { return std::make_shared<menus::ScorecardBannerAd>(); };
    // The app is passed in at the call and not captured. The view is given plain pointers to the
    // app and its UI tick, so the app must outlive it.
    parts.interstitial = [](shell::App& a) {
        return std::make_shared<menus::InterstitialAdView>(&a.uiTick(), &a, a.storeManager());
    };
    parts.crossPromo = [](shell::App& a, std::shared_ptr<platform::DisplayObjectContainer> root) {
        // The root pointer arrives by value, so it can be moved on to the view.
        return std::make_shared<menus::CrossPromoOverlayView>(a, std::move(root));
    };
    // The desktop has no platform information service: no API level is tested.
    parts.androidApiLevel = [] { return std::optional<int>(); };
    return std::make_shared<shell::AdvertPolicy>(app, std::move(parts));
}

}  // namespace lobwick
