#pragma once

#include "shell/ViewContainer.h"

namespace lobwick::menus {

// The maker's menu: the version, the credits and the disclaimer.
class QuillmoorMenu : public shell::ViewContainer {
  public:
    QuillmoorMenu(platform::Signal<double>* tick, shell::App* app, data::StoreManager* storeManager);
    ~QuillmoorMenu() override;

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;
};

}  // namespace lobwick::menus
