#pragma once

#include <vector>

#include "engine/utils/Disposable.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

namespace lobwick::data {
class StoreManager;
}

namespace lobwick::shell {

class App;

// The base of every screen: prepare builds it, start and stop attach and detach its listeners,
// dispose frees it; prepare may run again after dispose. The newest started screen hears keys
// first; on Back an open hostess card, else a visible cross-promotion overlay, closes before the
// screen's own back action, and Back goes no further.
class ViewContainer : public platform::Sprite, public engine::Disposable {
  public:
    ViewContainer(platform::Signal<double>* tick, App* app, data::StoreManager* storeManager);
    ~ViewContainer() override;

    virtual void prepare() {}
    // One piece of prepare's work, done on a frame of the fade to black (the screen that goes has
    // stopped), so the frame that places this screen stays short. False once nothing is left;
    // prepare does whatever was not done ahead, and dispose starts it over.
    virtual bool prepareAhead() { return false; }
    // Overrides call the base first.
    virtual void start();
    // Overrides call the base last.
    virtual void stop();
    void dispose() override {}

    bool started() const { return _started; }
    // The screens started and not yet stopped, oldest first.
    static const std::vector<ViewContainer*>& startedViews();

  protected:
    virtual void keyboardDown(platform::Event& event);
    virtual void handleBackButton(platform::Event&) {}

    platform::Signal<double>* tick;
    App* app;
    data::StoreManager* storeManager;
    // Dropped by stop: what the screen listens to only while it is started (card answers too).
    platform::ConnectionSet whileStarted;

  private:
    platform::ScopedConnection _keyListener;
    bool _started = false;
};

}  // namespace lobwick::shell
