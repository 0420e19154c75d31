#pragma once

#include <string>

#include "menus/slams/SlamIntroView.h"

namespace lobwick::menus {

// The intro of a 2013 slam: both buttons open the 2013 player list of their tournament.
class SlamIntro2013 : public SlamIntroView {
  public:
    SlamIntro2013(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager,
                  std::string slamId);

    void playGame(const std::string& gender) override;

  protected:
    std::string artClass(std::string_view country) const override;
    std::string introTextId() const override;
};

}  // namespace lobwick::menus
