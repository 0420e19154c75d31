#pragma once

#include <memory>
#include <string>

#include "data/vo/SlamProgress.h"
#include "menus/slams/SlamIntroView.h"

namespace lobwick::menus {

// The intro of a 2014 to 2019 slam: the edition's year, a badge on each tournament whose draw was
// saved, and its button resumes that draw instead of opening the player menu.
class SlamIntro2014 : public SlamIntroView {
  public:
    SlamIntro2014(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                  std::string slamId);

    // The saved draw of that gender resumed, else the player menu.
    void playGame(const std::string& gender) override;
    // The draw screen of a saved draw, rebuilt from its record; null (logged) when it cannot be.
    std::shared_ptr<shell::ViewContainer> restoreSlam(const data::SlamProgress& saved);

  protected:
    std::string artClass(std::string_view country) const override;
    std::string introTextId() const override;
    void fillArt(platform::DisplayObjectContainer& art) override;

  private:
    std::optional<data::SlamProgress> savedDraw(const std::string& gender) const;
};

}  // namespace lobwick::menus
