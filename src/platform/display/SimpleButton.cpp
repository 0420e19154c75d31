/*
 * Each setter here ends in refresh(), which puts the picture for the current state into _shown,
 * the one child displayChildren() hands out; findTarget() tests the separate _hit object instead.
 */
#include "platform/display/SimpleButton.h"

namespace lobwick::platform {

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down,
                           DisplayObjectPtr hitTest)
    : _up(std::move(up)), _over(std::move(over)), _down(std::move(down)), _hit(std::move(hitTest)) {
    refresh();
}

void SimpleButton::setUpState(DisplayObjectPtr s) {
    _up = std::move(s);
    refresh();
}

void SimpleButton::setOverState(DisplayObjectPtr s) {
    _over = std::move(s);
    refresh();
}

void SimpleButton::setDownState(DisplayObjectPtr s) {
    _down = std::move(s);
    refresh();
}

void SimpleButton::setEnabled(bool e) {
    _enabled = e;
    // The state itself is reset, so enabling again shows the up picture until the next setState().
    if (!e) _state = State::Up;
    refresh();
}

void SimpleButton::setState(State s) {
    _state = _enabled ? s : State::Up;
    refresh();
}

void SimpleButton::refresh() {
    switch (_state) {
        case State::Up:
            _shown = _up;
            break;
        case State::Over:
            // With neither an over nor an up picture, _shown is null and displayChildren() is
            // empty.
            _shown = _over ? _over : _up;
            break;
        case State::Down:
            _shown = _down ? _down : _up;
            break;
    }
}

std::span<const DisplayObjectPtr> SimpleButton::displayChildren() const {
    if (!_shown) return {};
    return {&_shown, 1};
}

DisplayObject* SimpleButton::findTarget(Point local) {
    if (!visible() || !_enabled || !mouseEnabled() || !_hit) return nullptr;
    // The point goes into _hit's own space first: if displayMatrix() only shifts by (10, 0), local
    // (15, 5) is tested as (5, 5).
    return _hit->hitsAnything(_hit->displayMatrix().inverted().transformPoint(local), true) ? this : nullptr;
}

}  // namespace lobwick::platform
