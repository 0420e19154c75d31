#include "shell/App.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "data/services/StoreManager.h"
#include "platform/core/Log.h"
#include "platform/display/MovieClip.h"
#include "platform/time/Timer.h"
#include "shell/NotificationsManager.h"
#include "shell/RatingPromptManager.h"
#include "shell/TutorialManager.h"
#include "shell/ViewContainer.h"
#include "shell/transitions/BlackFadeTransition.h"
#include "shell/transitions/FadeUnderTransition.h"

namespace lobwick::shell {

App::App(Parts parts)
    : _root(std::move(parts.root)),
      _keys(parts.keys ? parts.keys : _root.get()),
      _uiTick(parts.uiTick),
      _storeManager(parts.storeManager),
      _cards(std::move(parts.cards)),
      _adverts(std::make_shared<Adverts>()) {
    if (!_uiTick) {
        _ownTick = std::make_unique<platform::FrameTick>();
        _ownTick->start();
        _uiTick = _ownTick.get();
    }
}

App::~App() = default;

void App::setScreenFactory(const std::string& screenClass, ScreenFactory factory) {
    _screens[screenClass] = std::move(factory);
}

void App::setAdverts(std::shared_ptr<Adverts> adverts) {
    _adverts = adverts ? std::move(adverts) : std::make_shared<Adverts>();
}

bool App::hasScreen(const std::string& screenClass) const {
    return _screens.count(screenClass) != 0;
}

std::shared_ptr<ViewContainer> App::makeScreen(const std::string& screenClass, const ScreenArgs& args) {
    const auto it = _screens.find(screenClass);
    if (it == _screens.end()) {
        platform::log::warning("App", "the screen " + screenClass + " is not built yet; staying on " +
                                          viewClass().value_or("no screen"));
        return nullptr;
    }
    return it->second(*this, args);
}

// Filled in with the screen changes.
void App::showView(std::shared_ptr<ViewContainer> screen) {
    view = std::move(screen);
}
void App::setOldView(std::shared_ptr<ViewContainer> screen) {
    oldView = std::move(screen);
}
bool App::isChangingScreen() const {
    return _changing;
}
void App::showCrossPromoOverlay() {
    _adverts->showCrossPromoOverlay();
}
void App::hideCrossPromoOverlay() {
    _adverts->hideCrossPromoOverlay();
}
bool App::isCrossPromoOverlayVisible() const {
    return _adverts->isCrossPromoOverlayVisible();
}
void App::exitApp() {
    if (onExit) onExit();
}

std::optional<std::string> App::viewClass() const {
    if (!view) return std::nullopt;
    const char* mangled = typeid(*view).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

platform::Connection App::showHostessOverlay(std::string title, std::string text, std::function<void()> yes,
                                             std::function<void()> no, std::optional<std::string> yesLabel,
                                             std::optional<std::string> noLabel) {
    hideHostessOverlay();
    const bool hasNo = static_cast<bool>(no);
    // The caller's callbacks hang on a signal of their own, so the caller can cut them off.
    auto answer = std::make_shared<platform::Signal<bool>>();
    platform::Connection link = answer->add([yes = std::move(yes), no = std::move(no)](bool accepted) {
        if (accepted && yes) yes();
        if (!accepted && no) no();
    });
    HostessMessage message{std::move(title),    std::move(text),   {}, {},
                           std::move(yesLabel), std::move(noLabel)};
    message.yes = [answer] { answer->dispatch(true); };
    if (hasNo) message.no = [answer] { answer->dispatch(false); };
    if (!_cards) return link;
    _card = _cards(*this, _root, std::move(message));
    if (!_card) return link;
    _card->start();
    _visibilityChanged.dispatch(true);
    return link;
}

void App::hideHostessOverlay() {
    if (!_card) return;
    // Forgotten before it answers: a callback may open the next card.
    auto card = std::move(_card);
    std::erase_if(_closing, [](const std::shared_ptr<HostessCard>& c) { return c->closed(); });
    _closing.push_back(card);
    card->stopAndInvokeCallback();
    _visibilityChanged.dispatch(false);
}

}  // namespace lobwick::shell
