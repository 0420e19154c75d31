/*
 * Keeps one list of started screens for the whole program and uses its length as the key priority
 * of the next screen to start, so later screens hear keys earlier.
 */
#include "shell/ViewContainer.h"

#include <algorithm>

#include "platform/display/KeyboardEvent.h"
#include "shell/App.h"

namespace lobwick::shell {

namespace {
std::vector<ViewContainer*>& views() {
    static std::vector<ViewContainer*> list;
    return list;
}
}  // namespace

ViewContainer::ViewContainer(platform::Signal<double>* tick_, App* app_, data::StoreManager* storeManager_)
    : tick(tick_), app(app_), storeManager(storeManager_) {}

// The list holds plain pointers, so a screen destroyed without stop must take itself out; if it is
// not listed, this does nothing.
ViewContainer::~ViewContainer() {
    auto& list = views();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<ViewContainer*>& ViewContainer::startedViews() {
    return views();
}

void ViewContainer::start() {
    // A second start would list the screen twice and raise its priority.
    if (_started) return;
    _started = true;
    // A screen started over another hears keys before it.
    const int priority = static_cast<int>(views().size());
    views().push_back(this);
    if (app)
        _keyListener = app->keys().addEventListener(
            platform::KeyboardEvent::keyDown, [this](platform::Event& e) { keyboardDown(e); }, false,
            priority);
}

void ViewContainer::stop() {
    _keyListener.disconnect();
    whileStarted.clear();
    auto& list = views();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    _started = false;
}

void ViewContainer::keyboardDown(platform::Event& event) {
    const auto* key = event.as<platform::KeyboardEvent>();
    if (!key || key->keyCode != platform::Keyboard::back) return;
    if (app && app->isOverlayVisible())
        app->hideHostessOverlay();
    else if (app && app->isCrossPromoOverlayVisible())
        app->hideCrossPromoOverlay();
    else
        handleBackButton(event);
    // Reached for Back alone, whichever branch handled it; other keys have returned above and
    // travel on to the older screens.
    event.stopImmediatePropagation();
    event.preventDefault();
}

}  // namespace lobwick::shell
