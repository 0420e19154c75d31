#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/signals/Signal.h"
#include "shell/Adverts.h"
#include "shell/InterstitialScreen.h"

namespace lobwick::shell {

class App;

// What the policy makes its adverts with. The shell cannot include the menus, where the
// controllers live, so the application hands their factories in.
struct AdvertParts {
    // Made once, with the policy; started by initRewardedVideos.
    std::function<std::shared_ptr<RewardedVideos>()> rewardedVideos;
    std::function<std::shared_ptr<MenuBanner>()> menuBanner;
    std::function<std::shared_ptr<ScorecardBanner>()> scorecardBanner;
    std::function<std::shared_ptr<InterstitialScreen>(App&)> interstitial;
    std::function<std::shared_ptr<CrossPromoOverlay>(App&,
                                                     std::shared_ptr<platform::DisplayObjectContainer> root)>
        crossPromo;
    // The device's Android API level; none where the platform tells none (then no level is tested).
    std::function<std::optional<int>()> androidApiLevel;
};

// When the menus' banner, the post-match interstitial, the rewarded video and the cross-promotion
// card appear: drawn by match counts and configuration switches, none while onboarding runs.
class AdvertPolicy : public Adverts {
  public:
    // The screens the menu banner may show on, and those the cross-promotion card stays over.
    static const std::vector<std::string> viewsWithAds;
    static const std::vector<std::string> viewsAllowedCrossPromo;

    AdvertPolicy(App& app, AdvertParts parts);
    ~AdvertPolicy() override;

    void prepareForMatch() override;
    void initRewardedVideos() override;
    // Asks for a video when the controller started and holds none.
    void loadRewardedVideo();
    void prepareInterstitial() override;
    std::shared_ptr<ScorecardBanner> createScorecardBanner() override;
    RewardedVideos& rewardedVideos() override;
    bool isInterstitialAllowedLate() const override;
    std::shared_ptr<ViewContainer> interstitial() const override;
    bool interstitialReady() const override;
    void killInterstitial() override;
    bool isInterstitialScreen(const ViewContainer* screen) const override;
    void forgetInterstitial() override;
    void applyMenuBannerRule(ViewContainer* screen) override;
    void showCrossPromoOverlay() override;
    void hideCrossPromoOverlay() override;
    bool crossPromoOverlayExists() const override;
    bool isCrossPromoOverlayVisible() const override;
    bool crossPromoAllowedOn(const std::string& screenClass) const override;

    // For tests and the driver: the banner made by the rule (null while none) and the draw's state.
    MenuBanner* menuBannerAd() const { return _menuBannerAd.get(); }
    bool showMenuBannerAdTested() const { return _showMenuBannerAdTested; }
    CrossPromoOverlay* crossPromoOverlay() const { return _crossPromoOverlay.get(); }

  private:
    void setMenuBannerAdVisibility(ViewContainer* screen);
    // The draw of the ramp: true when this run of menu screens gets the banner.
    bool drawMenuBanner() const;
    // Made, loading and listened to; false (nothing kept) when the ad network cannot be reached.
    bool createMenuBanner();
    void disposeMenuBanner();
    bool onboardingCompleted() const;
    double configValue(std::string_view key) const;
    double setting(std::string_view key) const;

    App& _app;
    AdvertParts _parts;
    std::shared_ptr<RewardedVideos> _rewardedVideos;
    bool _rewardedVideosStarted = false;
    std::shared_ptr<MenuBanner> _menuBannerAd;
    bool _showMenuBannerAdTested = false;
    std::shared_ptr<InterstitialScreen> _interstitialAdView;
    std::shared_ptr<CrossPromoOverlay> _crossPromoOverlay;
    bool _crossPromoShownThisRun = false;
    platform::ScopedConnection _hostessVisibility;
    platform::ScopedConnection _crossPromoVisibility;
    platform::ScopedConnection _screenLeaving;
};

}  // namespace lobwick::shell
