/*
 * Turns arrow presses into four latches, from which the queries and the swipe are answered. Only
 * key-down is heard, so letting a key go clears nothing. The constructor attaches and the
 * destructor detaches, because the listener captures this and must not outlive the control.
 */
#include "engine/core/UserKeyboardControl.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

namespace lobwick::engine {

using platform::Event;
using platform::KeyboardEvent;
namespace Keyboard = platform::Keyboard;

UserKeyboardControl::UserKeyboardControl(platform::Stage& stage) : _stage(stage) {
    attach();
}

UserKeyboardControl::~UserKeyboardControl() {
    detach();
}

void UserKeyboardControl::attach() {
    if (!_attached) {
        _listeners += _stage.addEventListener(KeyboardEvent::keyDown, [this](Event& e) { onKey(e); });
        _attached = true;
    }
    // Stands outside the if: attaching again adds no second listener but still drops old presses.
    reset();
}

void UserKeyboardControl::detach() {
    _listeners.clear();
    _attached = false;
}

void UserKeyboardControl::reset() {
    leftDown = false;
    rightDown = false;
    upDown = false;
    downDown = false;
}

const platform::Point& UserKeyboardControl::swipeDirection() {
    // Opposite arrows cancel out: right with up gives (100, 100), left with right gives x = 0.
    _swipe.x = (rightDown ? arrowLength : 0) - (leftDown ? arrowLength : 0);
    _swipe.y = (upDown ? arrowLength : 0) - (downDown ? arrowLength : 0);
    return _swipe;
}

void UserKeyboardControl::onKey(Event& e) {
    auto* k = e.as<KeyboardEvent>();
    if (!k) return;
    switch (k->keyCode) {
        case Keyboard::left:
            leftDown = true;
            break;
        case Keyboard::right:
            rightDown = true;
            break;
        case Keyboard::up:
            upDown = true;
            break;
        case Keyboard::down:
            downDown = true;
            break;
        default:
            break;
    }
}

}  // namespace lobwick::engine
