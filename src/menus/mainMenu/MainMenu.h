#pragma once

#include "shell/ViewContainer.h"

namespace lobwick::menus {

// The hub: a carousel of the modes.
class MainMenu : public shell::ViewContainer {
  public:
    MainMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~MainMenu() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;
};

}  // namespace lobwick::menus
