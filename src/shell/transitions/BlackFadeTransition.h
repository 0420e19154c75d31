#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::shell {

// The fade between screens: the old screen fades to black, the new one is put under the cover at
// the mid-point and the cover fades out. One step a tick; reused for every change.
class BlackFadeTransition {
  public:
    static constexpr double defaultTransitionTime = 0.2;
    // The art of the cover; a black picture of the stage's size stands in while it is missing.
    static constexpr const char* coverClass = "TransitionOverlay";

    BlackFadeTransition(platform::DisplayObjectContainer& root, platform::Signal<double>& tick);
    ~BlackFadeTransition();
    BlackFadeTransition(const BlackFadeTransition&) = delete;
    BlackFadeTransition& operator=(const BlackFadeTransition&) = delete;

    // `depth` < 0: the cover goes on top of the root's children. A start while a fade runs
    // abandons that fade where it stands.
    void start(std::shared_ptr<platform::DisplayObject> fromView,
               std::shared_ptr<platform::DisplayObject> toView, int depth = -1);
    bool running() const { return _running; }

    platform::Listenable<std::shared_ptr<platform::DisplayObject>> newViewPrepared() const {
        return _newViewPrepared.listenable();
    }
    platform::Listenable<> begin() const { return _begin.listenable(); }
    platform::Listenable<> midPoint() const { return _midPoint.listenable(); }
    platform::Listenable<> complete() const { return _complete.listenable(); }
    // The black cover (on the root while a fade runs).
    const std::shared_ptr<platform::DisplayObject>& cover() const { return _black; }

  private:
    void fadeToBlack(double seconds);
    void placeNewView(double seconds);
    void announceNewView(double seconds);
    void fadeFromBlack(double seconds);
    void finish(double seconds);

    platform::DisplayObjectContainer& _root;
    platform::Signal<double>& _tick;
    std::shared_ptr<platform::DisplayObject> _black;
    std::shared_ptr<platform::DisplayObject> _fromView, _toView;
    int _depth = -1;
    double _transitionTime = 0;
    bool _running = false;
    platform::ScopedConnection _step;
    platform::Signal<std::shared_ptr<platform::DisplayObject>> _newViewPrepared;
    platform::Signal<> _begin, _midPoint, _complete;
};

}  // namespace lobwick::shell
