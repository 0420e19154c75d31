#include "menus/mainMenu/MainMenu.h"

namespace lobwick::menus {

MainMenu::MainMenu(platform::Signal<double>* tick_, shell::App* app_, data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {}

MainMenu::~MainMenu() = default;

void MainMenu::prepare() {}

void MainMenu::start() {
    ViewContainer::start();
}

void MainMenu::stop() {
    ViewContainer::stop();
}

void MainMenu::dispose() {}

}  // namespace lobwick::menus
