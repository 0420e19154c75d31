#pragma once

#include "menus/adverts/BannerAd.h"
#include "shell/Adverts.h"

namespace lobwick::menus {

// The banner of the menu screens, at the bottom of the stage: centred, or 45 layout units left of
// the centre (`offCentreAd`). The choice is recorded before the first load and applied at once
// after it.
class MenuBannerAd : public shell::MenuBanner {
  public:
    static constexpr double dailyOffset = 45;  // layout units

    MenuBannerAd();

    bool hasAdvert() const override { return _ad.hasAdvert(); }
    void create() override { _ad.create(); }
    double x() const { return _ad.x(); }
    double y() const { return _ad.y(); }
    void setX(double x) { _ad.setX(x); }
    void setY(double y) { _ad.setY(y); }
    double width() const { return _ad.width(); }
    double height() const { return _ad.height(); }
    void centreAd() override;
    void offCentreAd() override;
    void show() override { _ad.show(); }
    void hide() override { _ad.hide(); }
    void dispose() override { _ad.dispose(); }

    bool offCentre() const { return _offCentre; }

  private:
    // Where an ad of that width stands by the recorded choice.
    double placeX(double width) const;

    bool _offCentre = false;
    BannerAd _ad;
};

}  // namespace lobwick::menus
