/*
 * Runs a screen change as a chain of tick handlers: fadeToBlack, placeNewView, announceNewView,
 * fadeFromBlack and finish. One connection, _step, holds the current handler, and a handler
 * replaces it before dispatching a signal. A listener that calls start therefore replaces the
 * pending step instead of running beside it.
 */
#include "shell/transitions/BlackFadeTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BitmapSprite.h"
#include "engine/display/CenteredBitmap.h"
#include "engine/utils/ScreenSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/BitmapData.h"

namespace lobwick::shell {

namespace {

// Made once: a fade only changes the cover's alpha.
std::shared_ptr<platform::DisplayObject> makeCover() {
    std::shared_ptr<platform::DisplayObject> cover;
    if (platform::ArtLibrary::has(BlackFadeTransition::coverClass)) {
        cover = std::make_shared<engine::BitmapSprite>(
            platform::ArtLibrary::create(BlackFadeTransition::coverClass));
    } else {
        // Rounded up so that a fractional stage size leaves no uncovered strip: 640.5 gives 641.
        const int w = static_cast<int>(std::ceil(engine::ScreenSize::stageWidth));
        const int h = static_cast<int>(std::ceil(engine::ScreenSize::stageHeight));
        cover = std::make_shared<engine::CenteredBitmap>(platform::BitmapData::create(w, h, 0xFF000000));
    }
    cover->setX(engine::ScreenSize::stageCentre.x);
    cover->setY(engine::ScreenSize::stageCentre.y);
    // The cover lies over the screens, so it must not become a mouse target itself.
    cover->setMouseEnabled(false);
    return cover;
}

void addAt(platform::DisplayObjectContainer& root, const std::shared_ptr<platform::DisplayObject>& child,
           int index) {
    if (index >= 0)
        root.addChildAt(child, index);
    else
        root.addChild(child);
}

}  // namespace

BlackFadeTransition::BlackFadeTransition(platform::DisplayObjectContainer& root,
                                         platform::Signal<double>& tick)
    : _root(root), _tick(tick), _black(makeCover()) {}

BlackFadeTransition::~BlackFadeTransition() = default;

void BlackFadeTransition::start(std::shared_ptr<platform::DisplayObject> fromView,
                                std::shared_ptr<platform::DisplayObject> toView, int depth) {
    // The abandoned fade never dispatches complete.
    _step.disconnect();
    _fromView = std::move(fromView);
    _toView = std::move(toView);
    _depth = depth;
    _running = true;
    _transitionTime = defaultTransitionTime;
    // The cover is reused and still has the alpha of its last fade.
    _black->setAlpha(0);
    addAt(_root, _black, depth);
    // The cover is on the root before begin, so what a begin handler lifts (the rewind clip)
    // stays above it from the first frame.
    _step = _tick.add(this, &BlackFadeTransition::fadeToBlack);
    _begin.dispatch();
}

void BlackFadeTransition::fadeToBlack(double seconds) {
    _transitionTime -= seconds;
    if (_transitionTime > 0) {
        // With 0.05 s of the 0.2 s left, the alpha is 0.75.
        _black->setAlpha(1 - _transitionTime / defaultTransitionTime);
        return;
    }
    // The last tick usually overshoots, so full black is set outright before the old view is
    // removed beneath it.
    _black->setAlpha(1);
    _step = _tick.add(this, &BlackFadeTransition::placeNewView);
    if (_fromView) _root.removeChild(_fromView.get());
}

void BlackFadeTransition::placeNewView(double) {
    _step = _tick.add(this, &BlackFadeTransition::announceNewView);
    if (_toView) {
        if (auto* parent = _toView->parent()) parent->removeChild(_toView.get());
        _toView->setX(engine::ScreenSize::stageCentre.x);
        _toView->setY(engine::ScreenSize::stageCentre.y);
        // A view shown before may have been left faded out (the splash).
        _toView->setAlpha(1);
        // Read after the view has left its old parent: had it been on the root below the cover,
        // its removal would have shifted this index. Inserting at the cover's index pushes the
        // cover up and puts the view directly beneath it.
        const int coverIndex = _root.getChildIndex(_black.get());
        addAt(_root, _toView, coverIndex >= 0 ? coverIndex : _depth);
    }
    _midPoint.dispatch();
}

void BlackFadeTransition::announceNewView(double) {
    // This tick carries the time the mid-point's handlers took: it does not count.
    _transitionTime = defaultTransitionTime;
    _step = _tick.add(this, &BlackFadeTransition::fadeFromBlack);
    _newViewPrepared.dispatch(_toView);
}

void BlackFadeTransition::fadeFromBlack(double seconds) {
    _transitionTime -= seconds;
    if (_transitionTime > 0) {
        _black->setAlpha(_transitionTime / defaultTransitionTime);
        return;
    }
    _step = _tick.add(this, &BlackFadeTransition::finish);
    _root.removeChild(_black.get());
}

void BlackFadeTransition::finish(double) {
    _step.disconnect();
    // Cleared along with the views before complete is dispatched, so that a fade started by a
    // handler keeps its own values.
    _running = false;
    _fromView.reset();
    _toView.reset();
    // Last: a handler may start the next fade.
    _complete.dispatch();
}

}  // namespace lobwick::shell
