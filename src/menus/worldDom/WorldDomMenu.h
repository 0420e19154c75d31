#pragma once

#include "shell/ViewContainer.h"

namespace lobwick::menus {

// The world-domination ladder: levels of two matches, with stars.
class WorldDomMenu : public shell::ViewContainer {
  public:
    WorldDomMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~WorldDomMenu() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;
};

}  // namespace lobwick::menus
