#include "menus/club/ClubMenu.h"

namespace lobwick::menus {

ClubMenu::ClubMenu(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {}

ClubMenu::~ClubMenu() = default;

void ClubMenu::prepare() {}

void ClubMenu::start() {
    ViewContainer::start();
}

void ClubMenu::stop() {
    ViewContainer::stop();
}

void ClubMenu::dispose() {}

}  // namespace lobwick::menus
