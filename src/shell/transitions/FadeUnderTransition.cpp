/*
 * Changes screens without a cover: start puts the new view directly under the old one, and the
 * ticks then fade the old one away to reveal it.
 */
#include "shell/transitions/FadeUnderTransition.h"

#include "engine/utils/ScreenSize.h"

namespace lobwick::shell {

FadeUnderTransition::FadeUnderTransition(platform::DisplayObjectContainer& root,
                                         platform::Signal<double>& tick)
    : _root(root), _tick(tick) {}

FadeUnderTransition::~FadeUnderTransition() = default;

void FadeUnderTransition::start(std::shared_ptr<platform::DisplayObject> fromView,
                                std::shared_ptr<platform::DisplayObject> toView, int depth) {
    _step.disconnect();
    _fromView = std::move(fromView);
    _toView = std::move(toView);
    _depth = depth;
    _running = true;
    if (_toView) {
        if (auto* parent = _toView->parent()) parent->removeChild(_toView.get());
        _toView->setX(engine::ScreenSize::stageCentre.x);
        _toView->setY(engine::ScreenSize::stageCentre.y);
        // A view that an earlier run faded out still has its last low alpha.
        _toView->setAlpha(1);
        // Looked up after the new view has left its parent, since that removal can shift the
        // index. Without an old view on the root, the given depth is used, and a negative one
        // means on top.
        const int fromIndex = _fromView ? _root.getChildIndex(_fromView.get()) : -1;
        const int index = fromIndex >= 0 ? fromIndex : _depth;
        if (index >= 0)
            _root.addChildAt(_toView, index);
        else
            _root.addChild(_toView);
    }
    _step = _tick.add(this, &FadeUnderTransition::beginFade);
    _begin.dispatch();
    // Dispatched inside start, so listeners must be connected beforehand; the view is null if none
    // was given.
    _newViewPrepared.dispatch(_toView);
}

void FadeUnderTransition::beginFade(double) {
    // The first tick carries the time the new view took to start: it does not count.
    _transitionTime = defaultTransitionTime;
    _step = _tick.add(this, &FadeUnderTransition::fade);
}

void FadeUnderTransition::fade(double seconds) {
    _transitionTime -= seconds;
    if (_transitionTime > 0) {
        if (_fromView) _fromView->setAlpha(_transitionTime / defaultTransitionTime);
        return;
    }
    _step = _tick.add(this, &FadeUnderTransition::finish);
    if (_fromView) _root.removeChild(_fromView.get());
}

void FadeUnderTransition::finish(double) {
    _step.disconnect();
    _running = false;
    // Released before complete, so a handler may call start again without losing its new views.
    _fromView.reset();
    _toView.reset();
    _complete.dispatch();
}

}  // namespace lobwick::shell
