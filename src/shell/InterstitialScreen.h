#pragma once

#include "shell/ViewContainer.h"

namespace lobwick::shell {

// The post-match interstitial as the navigator runs it: a screen whose advert is prepared before
// or at the end of a match and shown when it is ready; once the advert is over it calls
// App::endInterstitialAd.
class InterstitialScreen : public ViewContainer {
  public:
    using ViewContainer::ViewContainer;

    // Drops any advert held and loads a new one (phone or tablet unit).
    virtual void prepareAd() = 0;
    // An advert is held, has loaded and has not expired.
    virtual bool ready() const = 0;
    // Not ready; the advert held is dropped.
    virtual void stopPrepareAd() = 0;
};

}  // namespace lobwick::shell
