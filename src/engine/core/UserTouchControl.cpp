/*
 * Turns press, move and release on the stage into one pending request and a swipe line. The
 * handlers write the state and the match systems poll it, so a press waits between ticks until
 * isHit takes it. Listeners capture this, so the destructor must detach.
 */
#include "engine/core/UserTouchControl.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {

using platform::Event;
using platform::MouseEvent;

UserTouchControl::UserTouchControl(platform::Stage& stage) : _stage(stage) {
    attach();
}

UserTouchControl::~UserTouchControl() {
    detach();
}

void UserTouchControl::attach() {
    if (!_attached) {
        _listeners += _stage.addEventListener(MouseEvent::mouseDown, [this](Event& e) { onDown(e); });
        _listeners += _stage.addEventListener(MouseEvent::mouseMove, [this](Event& e) { onMove(e); });
        _listeners += _stage.addEventListener(MouseEvent::mouseUp, [this](Event& e) { onUp(e); });
        _attached = true;
    }
    hitting = false;
    swiping = false;
}

void UserTouchControl::detach() {
    _listeners.clear();
    _attached = false;
}

void UserTouchControl::reset() {
    hitting = false;
    swiping = false;
}

bool UserTouchControl::isHit() {
    if (!hitting) return false;
    // Only the request is consumed. Swiping goes on, so later moves still lengthen the line until
    // the release.
    hitting = false;
    return true;
}

const platform::Point& UserTouchControl::swipeDirection() {
    _swipe.x = latestPoint.x - startPoint.x;
    // Subtracted the other way round from x, so up is positive as with the keyboard: from (100,
    // 300) to (140, 220) gives (40, 80).
    _swipe.y = startPoint.y - latestPoint.y;
    return _swipe;
}

void UserTouchControl::onDown(Event& e) {
    auto* m = e.as<MouseEvent>();
    if (!m) return;
    hitting = true;
    swiping = true;
    startPoint = {m->stageX, m->stageY};
    // A press without any move therefore has a swipe of (0, 0), not the end of the last gesture.
    latestPoint = startPoint;
}

void UserTouchControl::onMove(Event& e) {
    auto* m = e.as<MouseEvent>();
    if (m && swiping) latestPoint = {m->stageX, m->stageY};
}

void UserTouchControl::onUp(Event&) {
    hitting = false;
    swiping = false;
}

}  // namespace lobwick::engine
