#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/utils/ErrorLog.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "shell/HostessCard.h"

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::shell {

class RatingPromptManager;
class ViewContainer;

// The navigator as the screens see it. For now it holds what the hostess card and the rate dialog
// need: the display root, the UI clock, the key source, the store manager and the one open
// hostess card; the screen changes grow here.
class App : public data::ErrorLog::ViewSource {
  public:
    // Makes the card that showHostessOverlay opens (the widgets' HostessOverlayView in the program).
    using CardFactory = std::function<std::shared_ptr<HostessCard>(
        App&, std::shared_ptr<platform::DisplayObjectContainer> root, HostessMessage message)>;

    struct Parts {
        std::shared_ptr<platform::DisplayObjectContainer> root;
        // Where key-down events arrive: the stage.
        platform::EventDispatcher* keys = nullptr;
        platform::Signal<double>* uiTick = nullptr;
        data::StoreManager* storeManager = nullptr;
        CardFactory cards;
    };

    explicit App(Parts parts);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The display root on which screens, the rate dialog and hostess cards lie.
    platform::DisplayObjectContainer& root() const { return *_root; }
    const std::shared_ptr<platform::DisplayObjectContainer>& rootPtr() const { return _root; }
    platform::EventDispatcher& keys() const { return *_keys; }
    platform::Signal<double>& uiTick() const { return *_uiTick; }
    data::StoreManager* storeManager() const { return _storeManager; }

    RatingPromptManager* ratingPromptManager = nullptr;
    // The current screen; none until the navigator shows one.
    ViewContainer* view = nullptr;
    // The current screen's class name without its namespace; none when no screen is shown.
    std::optional<std::string> viewClass() const override;

    // Closes an open card first (it answers after its fade), then opens this one. The connection
    // is the callbacks' link to the card: a screen keeps it while started, so a screen that has
    // stopped is never answered.
    platform::Connection showHostessOverlay(std::string title, std::string text,
                                            std::function<void()> yes = {}, std::function<void()> no = {},
                                            std::optional<std::string> yesLabel = std::nullopt,
                                            std::optional<std::string> noLabel = std::nullopt);
    // Asks the open card to close and forgets it at once; nothing when none is open.
    void hideHostessOverlay();
    // True from a card's opening until its closing begins.
    bool isOverlayVisible() const { return _card != nullptr; }
    // True when a card opens, false when one begins to close.
    platform::Listenable<bool> hostessOverlayVisibilityChanged() const {
        return _visibilityChanged.listenable();
    }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _root;
    platform::EventDispatcher* _keys;
    platform::Signal<double>* _uiTick;
    data::StoreManager* _storeManager;
    CardFactory _cards;
    std::shared_ptr<HostessCard> _card;
    // Cards still fading out: held until they have answered.
    std::vector<std::shared_ptr<HostessCard>> _closing;
    platform::Signal<bool> _visibilityChanged;
};

}  // namespace lobwick::shell
