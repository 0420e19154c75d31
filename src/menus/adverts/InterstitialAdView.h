#pragma once

#include <memory>

#include "platform/signals/Signal.h"
#include "shell/InterstitialScreen.h"

namespace lobwick::data {
class StoreManager;
}
namespace lobwick::nativeExtensions {
class MoPubInterstitial;
struct MoPubEvent;
}  // namespace lobwick::nativeExtensions
namespace lobwick::widgets {
class LoadingAnimation;
}

namespace lobwick::menus {

// The post-match interstitial's screen. The shell prepares its advert before or at the end of a
// match, shows the screen when the advert is ready, and the screen lays a loading animation at
// its origin, asks the ad network to show the advert over it and calls App::endInterstitialAd
// once the advert is over (or could not be shown). Its advert's events are heard only while the
// screen lives: after stop or dispose nothing is shown and nothing ends.
//
// Preparation: empty (nothing held), loading (LOADED, LOAD_FAILED heard), ready and expired (the
// expiry heard; ready flag set, then cleared), showing (AD_EXPIRED and AD_CLOSED end it).
class InterstitialAdView : public shell::InterstitialScreen {
  public:
    InterstitialAdView(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~InterstitialAdView() override;

    void prepareAd() override;
    bool ready() const override;
    void stopPrepareAd() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // The advert held, and the loading animation on the screen (null when none).
    nativeExtensions::MoPubInterstitial* interstitial() const { return _interstitial.get(); }
    widgets::LoadingAnimation* loadingAnimation() const { return _loadingAnimation.get(); }

  private:
    void onLoaded(const nativeExtensions::MoPubEvent&);
    void onLoadFailed(const nativeExtensions::MoPubEvent&);
    void onExpired(const nativeExtensions::MoPubEvent&);
    void onClosing(const nativeExtensions::MoPubEvent&);
    // Removes every registration on the advert held (the load's two, the expiry handler and the
    // two closing ones).
    void stopListening();
    void removeClosingListeners();
    // Stops listening to the advert held and forgets it.
    void dropInterstitial();
    void removeLoadingAnimation();
    // The advert could not be shown: no close will come.
    void endWithoutShow();

    std::shared_ptr<nativeExtensions::MoPubInterstitial> _interstitial;
    bool _ready = false;
    bool _disposed = false;
    std::shared_ptr<widgets::LoadingAnimation> _loadingAnimation;
};

}  // namespace lobwick::menus
