#pragma once

#include "shell/ViewContainer.h"

namespace lobwick::menus {

// The club ladder: pairs of matches that open one after another.
class ClubMenu : public shell::ViewContainer {
  public:
    ClubMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~ClubMenu() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;
};

}  // namespace lobwick::menus
