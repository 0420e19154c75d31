#include "menus/worldDom/WorldDomMenu.h"

namespace lobwick::menus {

WorldDomMenu::WorldDomMenu(platform::Signal<double>* tick_, shell::App* app_,
                           data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {}

WorldDomMenu::~WorldDomMenu() = default;

void WorldDomMenu::prepare() {}

void WorldDomMenu::start() {
    ViewContainer::start();
}

void WorldDomMenu::stop() {
    ViewContainer::stop();
}

void WorldDomMenu::dispose() {}

}  // namespace lobwick::menus
