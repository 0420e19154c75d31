/*
 * Runs a fade between two views on a clock signal. start takes the old and the new view, and the
 * private steps take the seconds that a tick carries. What has to last from tick to tick,
 * including shared ownership of both views, is kept in the object, and three signals let listeners
 * follow the transition.
 */
#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::shell {

// Uncovers a prepared screen put directly under the old one (the splash) by fading the old one out.
class FadeUnderTransition {
  public:
    static constexpr double defaultTransitionTime = 0.2;

    FadeUnderTransition(platform::DisplayObjectContainer& root, platform::Signal<double>& tick);
    ~FadeUnderTransition();
    // A copy would put two transitions in charge of the same pair of views.
    FadeUnderTransition(const FadeUnderTransition&) = delete;
    FadeUnderTransition& operator=(const FadeUnderTransition&) = delete;

    void start(std::shared_ptr<platform::DisplayObject> fromView,
               std::shared_ptr<platform::DisplayObject> toView, int depth = -1);
    bool running() const { return _running; }

    platform::Listenable<std::shared_ptr<platform::DisplayObject>> newViewPrepared() const {
        return _newViewPrepared.listenable();
    }
    platform::Listenable<> begin() const { return _begin.listenable(); }
    platform::Listenable<> complete() const { return _complete.listenable(); }

  private:
    void beginFade(double seconds);
    void fade(double seconds);
    void finish(double seconds);

    // The root and the tick signal are held by reference, so both must outlive the transition.
    platform::DisplayObjectContainer& _root;
    platform::Signal<double>& _tick;
    std::shared_ptr<platform::DisplayObject> _fromView, _toView;
    int _depth = -1;
    double _transitionTime = 0;
    bool _running = false;
    // There is a single scoped connection, which ends with this object at the latest.
    platform::ScopedConnection _step;
    platform::Signal<std::shared_ptr<platform::DisplayObject>> _newViewPrepared;
    platform::Signal<> _begin, _complete;
};

}  // namespace lobwick::shell
