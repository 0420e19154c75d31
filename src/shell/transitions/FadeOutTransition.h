/*
 * Declares a fade for a single view, driven by the tick signal once start is called and reporting
 * its end through complete.
 */
#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::shell {

// Fades one display object out; the owner removes it on complete.
class FadeOutTransition {
  public:
    static constexpr double defaultTransitionTime = 0.2;

    FadeOutTransition(std::shared_ptr<platform::DisplayObject> view, platform::Signal<double>& tick);
    void start();
    platform::Listenable<> complete() const { return _complete.listenable(); }

  private:
    // Shared, so the view lives at least as long as this object.
    std::shared_ptr<platform::DisplayObject> _view;
    // Held by reference: the signal must outlive this object.
    platform::Signal<double>& _tick;
    double _transitionTime = 0;
    platform::ScopedConnection _step;
    platform::Signal<> _complete;
};

}  // namespace lobwick::shell
