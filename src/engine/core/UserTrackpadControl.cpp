/*
 * Reads a swing from pointer movement and a toss from a click, as two separate requests. The first
 * move after a reset starts a gesture and later ones extend it, until isHit consumes it. The
 * points outlive that, so the swipe can still be read after isHit, up to the next move.
 */
#include "engine/core/UserTrackpadControl.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {

using platform::Event;
using platform::MouseEvent;

UserTrackpadControl::UserTrackpadControl(platform::Stage& stage) : _stage(stage) {
    attach();
}

UserTrackpadControl::~UserTrackpadControl() {
    detach();
}

void UserTrackpadControl::attach() {
    if (!_attached) {
        _listeners += _stage.addEventListener(MouseEvent::mouseMove, [this](Event& e) { onMove(e); });
        _listeners += _stage.addEventListener(MouseEvent::click, [this](Event& e) { onClick(e); });
        _attached = true;
    }
    // A click made while detached still asks for the toss.
    hitting = false;
    swiping = false;
}

void UserTrackpadControl::detach() {
    _listeners.clear();
    _attached = false;
}

void UserTrackpadControl::reset() {
    hitting = false;
    swiping = false;
    tossing = false;
}

bool UserTrackpadControl::isHit() {
    if (!hitting) return false;
    // The full reset also drops a toss still pending, so a click made before the hit does not toss
    // later.
    reset();
    return true;
}

bool UserTrackpadControl::tossBall() {
    if (!tossing) return false;
    // Leaves a gesture in progress alone, unlike isHit.
    tossing = false;
    return true;
}

const platform::Point& UserTrackpadControl::swipeDirection() {
    _swipe.x = latestPoint.x - startPoint.x;
    _swipe.y = startPoint.y - latestPoint.y;
    return _swipe;
}

void UserTrackpadControl::onMove(Event& e) {
    auto* m = e.as<MouseEvent>();
    if (!m) return;
    const platform::Point p{m->stageX, m->stageY};
    // Moves to (10, 50) and then (30, 20) start the line at the first point and give a swipe of
    // (20, 30).
    if (!hitting) {
        hitting = true;
        swiping = true;
        startPoint = p;
        latestPoint = p;
    }
    if (swiping) latestPoint = p;
}

void UserTrackpadControl::onClick(Event&) {
    tossing = true;
}

}  // namespace lobwick::engine
