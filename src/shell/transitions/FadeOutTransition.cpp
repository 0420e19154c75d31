/*
 * Lowers one view's alpha on the ticks until the time is used up, then dispatches complete.
 */
#include "shell/transitions/FadeOutTransition.h"

namespace lobwick::shell {

FadeOutTransition::FadeOutTransition(std::shared_ptr<platform::DisplayObject> view,
                                     platform::Signal<double>& tick)
    : _view(std::move(view)), _tick(tick) {}

void FadeOutTransition::start() {
    _transitionTime = defaultTransitionTime;
    _step = _tick.add([this](double seconds) {
        _transitionTime -= seconds;
        if (_transitionTime > 0) {
            // With 0.05 s left the alpha is 0.25; the ending tick sets none, so the last value
            // stays.
            if (_view) _view->setAlpha(_transitionTime / defaultTransitionTime);
            return;
        }
        _step.disconnect();
        // The owner takes the view off the display.
        _complete.dispatch();
    });
}

}  // namespace lobwick::shell
