#pragma once

#include "menus/adverts/BannerAd.h"
#include "shell/Adverts.h"

namespace lobwick::menus {

// The banner shown with the match's scorecard, at the top left of the display's safe area. The
// stand-in base's record (created, shown, disposed) follows what the banner really did.
class ScorecardBannerAd : public shell::ScorecardBanner {
  public:
    ScorecardBannerAd();

    bool hasAdvert() const { return _ad.hasAdvert(); }
    void create() override;
    double x() const { return _ad.x(); }
    double y() const { return _ad.y(); }
    void setX(double x) { _ad.setX(x); }
    void setY(double y) { _ad.setY(y); }
    double width() const { return _ad.width(); }
    double height() const { return _ad.height(); }
    void show() override;
    void hide() override;
    void dispose() override;

  private:
    BannerAd _ad;
};

}  // namespace lobwick::menus
