#include "shell/App.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "shell/ViewContainer.h"

namespace lobwick::shell {

App::App(Parts parts)
    : _root(std::move(parts.root)),
      _keys(parts.keys ? parts.keys : _root.get()),
      _uiTick(parts.uiTick),
      _storeManager(parts.storeManager),
      _cards(std::move(parts.cards)) {}

App::~App() = default;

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
