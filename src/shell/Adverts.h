#pragma once

#include <memory>
#include <string>

#include "platform/signals/Listenable.h"
#include "shell/RewardedVideos.h"

namespace lobwick::shell {

class ViewContainer;

// The menus' banner: the shell's rule makes one at the first draw that says yes and drops it when a
// match view comes.
class MenuBanner {
  public:
    virtual ~MenuBanner() = default;
    // A native banner is held (false when making it failed, and after dispose).
    virtual bool hasAdvert() const = 0;
    // Makes the banner and loads it off screen; throws when the ad network cannot be reached.
    virtual void create() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Bottom centre, or 45 layout units left of it; recorded before the first load.
    virtual void centreAd() = 0;
    virtual void offCentreAd() = 0;
    virtual void dispose() = 0;
};

// The cross-promotion card over the first main menu.
class CrossPromoOverlay {
  public:
    virtual ~CrossPromoOverlay() = default;
    // Loads the advert off screen; the card shows once it has loaded. Throws when the ad network
    // cannot be reached.
    virtual void init() = 0;
    // The advert and, when shown, the card go; a shown card signals false.
    virtual void dispose() = 0;
    virtual bool visible() const = 0;
    virtual platform::Listenable<bool> visibilityChanged() const = 0;
};

// The banner under the scorecard of a match. The stand-in below only records what it was asked.
class ScorecardBanner {
  public:
    virtual ~ScorecardBanner() = default;
    // Makes and loads the banner off screen.
    virtual void create() { _created = true; }
    virtual void show() { _shown = true; }
    virtual void hide() { _shown = false; }
    // Removes and forgets it.
    virtual void dispose() {
        _shown = false;
        _disposed = true;
    }
    bool created() const { return _created; }
    bool shown() const { return _shown; }
    bool disposed() const { return _disposed; }

  private:
    bool _created = false, _shown = false, _disposed = false;
};

// The advert decisions the navigator asks for around screen changes and matches. The stand-in
// below shows nothing; the adverts' own policy replaces it.
class Adverts {
  public:
    virtual ~Adverts() = default;
    // Before a match view is shown or resumed.
    virtual void prepareForMatch() {}
    virtual void initRewardedVideos() {}
    // The match has ended (or was forfeited) and the interstitial is prepared then.
    virtual void prepareInterstitial() {}
    // A new banner for one match view's scorecard.
    virtual std::shared_ptr<ScorecardBanner> createScorecardBanner() {
        return std::make_shared<ScorecardBanner>();
    }
    // The rewarded-video controller, one per run.
    virtual RewardedVideos& rewardedVideos() { return _rewardedVideos; }
    // An interstitial that became ready after its match may show at the next screen change.
    virtual bool isInterstitialAllowedLate() const { return false; }
    // The interstitial screen, when one exists; it answers its readiness.
    virtual std::shared_ptr<ViewContainer> interstitial() const { return nullptr; }
    virtual bool interstitialReady() const { return false; }
    // Drops the interstitial screen.
    virtual void killInterstitial() {}
    // True for an interstitial screen (a spent one may stand as the back screen).
    virtual bool isInterstitialScreen(const ViewContainer*) const { return false; }
    // The interstitial screen has ended: it is forgotten, not disposed (it may stand as the back
    // screen).
    virtual void forgetInterstitial() {}
    // Shows or hides the menu banner for the screen about to start.
    virtual void applyMenuBannerRule(ViewContainer*) {}
    virtual void showCrossPromoOverlay() {}
    virtual void hideCrossPromoOverlay() {}
    virtual bool crossPromoOverlayExists() const { return false; }
    virtual bool isCrossPromoOverlayVisible() const { return false; }
    // Screen classes over which the cross-promotion overlay may stay open.
    virtual bool crossPromoAllowedOn(const std::string& /*screenClass*/) const { return false; }

  private:
    StandInRewardedVideos _rewardedVideos;
};

}  // namespace lobwick::shell
