#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/math/Point.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "shell/Adverts.h"

namespace lobwick::engine {
class BitmapButton;
}
namespace lobwick::nativeExtensions {
class MoPubBanner;
struct MoPubEvent;
}  // namespace lobwick::nativeExtensions
namespace lobwick::platform {
class Event;
}
namespace lobwick::shell {
class App;
}
namespace lobwick::widgets {
class CloseButton;
}

namespace lobwick::menus {

// The cross-promotion card over the main menu: one advert of the cross-promotion size in the
// middle of the stage, inside a frame with a close button. It shows once its advert has loaded
// (at once on the desktop platform) and never again after dispose(); Back closes it by itself.
class CrossPromoOverlayView : public shell::CrossPromoOverlay {
  public:
    // Above every screen's key listener (a screen's is the count of screens started before it).
    static constexpr int keyPriority = 100;

    CrossPromoOverlayView(shell::App& app, std::shared_ptr<platform::DisplayObjectContainer> root);
    ~CrossPromoOverlayView() override;

    // Throws the wrapper's error when the ad network cannot be reached; then no advert is held.
    void init() override;
    void dispose() override;
    bool visible() const override { return _visible; }
    platform::Listenable<bool> visibilityChanged() const override { return _visibilityChanged.listenable(); }

    bool hasAdvert() const { return _banner != nullptr; }
    // The frame and the close button while shown, else null.
    engine::BitmapButton* frame() const { return _bg.get(); }
    widgets::CloseButton* closeButton() const { return _closeBtn.get(); }

  private:
    void onLoaded(const nativeExtensions::MoPubEvent&);
    void showOverlay();
    void keyDown(platform::Event& event);
    void removeCard();

    shell::App& _app;
    std::shared_ptr<platform::DisplayObjectContainer> _root;
    std::unique_ptr<nativeExtensions::MoPubBanner> _banner;
    std::shared_ptr<engine::BitmapButton> _bg;
    std::shared_ptr<widgets::CloseButton> _closeBtn;
    bool _visible = false;
    bool _disposed = false;
    platform::Signal<bool> _visibilityChanged;
    platform::ScopedConnection _loadedListener;
    platform::ScopedConnection _keyListener;
    platform::ScopedConnection _closeClick;
    // Lets a handler tell whether a listener it called destroyed the overlay.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lobwick::menus
