#include "menus/credits/QuillmoorMenu.h"

namespace lobwick::menus {

QuillmoorMenu::QuillmoorMenu(platform::Signal<double>* tick_, shell::App* app_,
                             data::StoreManager* storeManager_)
    : ViewContainer(tick_, app_, storeManager_) {}

QuillmoorMenu::~QuillmoorMenu() = default;

void QuillmoorMenu::prepare() {}

void QuillmoorMenu::start() {
    ViewContainer::start();
}

void QuillmoorMenu::stop() {
    ViewContainer::stop();
}

void QuillmoorMenu::dispose() {}

}  // namespace lobwick::menus
