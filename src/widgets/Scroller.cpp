/*
 * Shows a window onto longer content and moves it by drag, by coasting after release, or by an
 * eased move. _offset is the content position at the window's start, and assignWindow puts it on
 * screen and tells the listeners. A press runs updateDrag on each tick; release hands over to
 * dragComplete and updateOverrun, which coast and pull an overrun back. _speed follows the
 * pointer's direction, so a positive speed lowers _offset. A new press or a scrollTo ends the
 * coast first.
 */
#include "widgets/Scroller.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/utils/ScreenSize.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace lobwick::widgets {

namespace {

bool isSize(double v) {
    return !std::isnan(v) && v != 0;
}

double slowingThreshold() {
    return 100 * engine::ScreenSize::scale;
}

}  // namespace

Scroller::Scroller(platform::Listenable<double> tick, Axis axis, Constants c)
    : quadraticDrag(c.quadraticDrag),
      drag(c.drag),
      friction(c.friction),
      pullSq(c.pullSq),
      pull(c.pull),
      _tick(std::move(tick)),
      _axis(axis) {
    // Hidden and deaf until it has content, a size and visible.
    Sprite::setVisible(false);
}

Scroller::~Scroller() = default;

void Scroller::setWidth(double w) {
    _width = w;
    updateDisplay();
}

void Scroller::setHeight(double h) {
    _height = h;
    updateDisplay();
}

void Scroller::setVisible(bool v) {
    _visibleWanted = v;
    updateDisplay();
}

double Scroller::contentExtent() const {
    const platform::Rectangle b = container()->getBounds(container().get());
    // Measured from 0 to the far edge, so content lying wholly before the origin has length 0.
    return std::max(0.0, _axis == Axis::Horizontal ? b.right() : b.bottom());
}

void Scroller::contentChanged(int before, int after) {
    // Further children must not reach updateDisplay, which would throw the list back to its start.
    if ((before == 0 && after == 1) || (before > 0 && after == 0)) updateDisplay();
}

void Scroller::updateDisplay() {
    if (numChildren() > 0 && isSize(_width) && isSize(_height) && _visibleWanted) {
        Sprite::setVisible(true);
        // Any change of size or visibility that leaves the scroller shown starts again from the
        // beginning.
        _offset = 0;
        assignWindow();
        hookInput();
    } else {
        Sprite::setVisible(false);
        unhookInput();
    }
}

void Scroller::hookInput() {
    if (!_press.connected())
        _press =
            addEventListener(platform::MouseEvent::mouseDown, [this](platform::Event& e) { initDrag(e); });
    if (!_clickFilter.connected())
        _clickFilter = addEventListener(
            platform::MouseEvent::click, [this](platform::Event& e) { killEvent(e); }, true);
}

void Scroller::unhookInput() {
    _press.disconnect();
    _clickFilter.disconnect();
}

void Scroller::assignWindow() {
    if (_axis == Axis::Horizontal)
        _rect = {_offset, 0, _width, _height};
    else
        _rect = {0, _offset, _width, _height};
    setScrollRect(_rect);
    _move.dispatch();
}

double Scroller::alongParent(platform::Point stagePoint) const {
    // The parent's coordinates stay still while the content scrolls; the scroller's own would add
    // each scroll step to the next delta.
    const platform::Point p = parent() ? parent()->globalToLocal(stagePoint) : stagePoint;
    return _axis == Axis::Horizontal ? p.x : p.y;
}

void Scroller::initDrag(platform::Event& e) {
    if (numChildren() == 0) return;
    auto* me = e.as<platform::MouseEvent>();
    if (!me) return;
    platform::Stage* s = stage();
    if (!s) return;
    _latest = alongParent({me->stageX, me->stageY});
    _speed = 0;
    // Old samples would otherwise count in the release speed of this drag.
    _times.fill(0);
    _distances.fill(0);
    endCoast();
    _easedMove.disconnect();
    hook(_dragStep, &Scroller::updateDrag);
    _stageRelease =
        s->addEventListener(platform::MouseEvent::mouseUp, [this](platform::Event&) { concludeDrag(); });
}

void Scroller::updateDrag(double dt) {
    platform::Stage* s = stage();
    if (!s) {
        concludeDrag();
        return;
    }
    // Content coordinates: the scroll rectangle is part of the scroller's own transform.
    const platform::Point local = globalToLocal(s->pointer());
    const double along = _axis == Axis::Horizontal ? local.x : local.y;
    const double across = _axis == Axis::Horizontal ? local.y : local.x;
    const double window = windowLength();
    const double extent = contentExtent();
    const double acrossLength = _axis == Axis::Horizontal ? _height : _width;
    // At offset 300 with a window of 200, the pointer must stay between 300 and 500 along the
    // axis.
    if (along < _offset || along > _offset + window || across < 0 || across > acrossLength ||
        along > extent) {
        concludeDrag();
        return;
    }
    const double now = alongParent(s->pointer());
    double delta = now - _latest;
    _latest = now;
    double f = 1;
    // At offset -100 in a window of 400, f is 0.75, so a 10 pixel move shifts the content 5.6.
    if (_offset < 0) f = (window + _offset) / window;
    if (_offset > extent - window) f = (extent - _offset) / window;
    // A whole window of overrun and the content stops following.
    f = std::max(0.0, f);
    delta *= f * f;
    std::shift_left(_times.begin(), _times.end(), 1);
    std::shift_left(_distances.begin(), _distances.end(), 1);
    _times.back() = dt;
    _distances.back() = delta;
    _offset -= delta;
    assignWindow();
    // A press that never moves the content leaves this false, and its click gets through.
    if (delta != 0) _dragging = true;
}

void Scroller::concludeDrag() {
    _dragStep.disconnect();
    _stageRelease.disconnect();
    // Both first run on the next tick, the release step first.
    hook(_releaseStep, &Scroller::dragComplete);
    hook(_coast, &Scroller::updateOverrun);
}

void Scroller::dragComplete(double /*dt*/) {
    _releaseStep.disconnect();
    _dragging = false;
    const double t = std::accumulate(_times.begin(), _times.end(), 0.0);
    const double d = std::accumulate(_distances.begin(), _distances.end(), 0.0);
    // 30 pixels over 0.05 give a speed of 600; a release before any drag step has t = 0 and speed
    // 0.
    _speed = t == 0 ? 0 : d / t;
}

void Scroller::hook(platform::ScopedConnection& slot, void (Scroller::*step)(double)) {
    // A second add of the same listener answers the first one's connection: keep it as it is.
    if (!slot.connected()) slot = _tick.add(this, step);
}

void Scroller::endCoast() {
    _coast.disconnect();
}

void Scroller::updateOverrun(double dt) {
    const double x = _offset;
    const double end = endOffset();
    // Friction first, so that a rest just past an end creeps back slowly.
    if (_speed > 0) {
        _speed -= (_speed * _speed * quadraticDrag + _speed * drag + friction) * dt;
        // Friction stops the motion but must not reverse it, hence the clamp at 0 in both
        // branches.
        if (_speed <= 0) _speed = 0;
    } else {
        _speed += (_speed * _speed * quadraticDrag - _speed * drag + friction) * dt;
        if (_speed >= 0) _speed = 0;
    }
    // With pull 5 and pullSq 0.1, x = -20 takes 140 * dt off the speed, which drives the offset
    // back up to 0. Content shorter than the window is tested before the far end, so it is pulled
    // to the start.
    if (x < 0)
        _speed -= (x * x * pullSq - x * pull) * dt;
    else if (windowLength() > contentExtent())
        _speed += (x * x * pullSq + x * pull) * dt;
    else if (x > end) {
        const double o = x - end;
        _speed += (o * o * pullSq + o * pull) * dt;
    }
    scrollBy(dt);
    const double now = _offset;
    const double endNow = endOffset();
    // Fires on every tick that meets the test, not once per coast.
    if (std::abs(_speed) < slowingThreshold() && now >= 0 && now <= endNow) _scrollSlowing.dispatch();
    if (_speed == 0 && now >= 0 && now <= endNow) {
        endCoast();
        _scrollComplete.dispatch();
    }
}

void Scroller::scrollBy(double dt) {
    const double x = _offset;
    const double end = endOffset();
    double n = x - _speed * dt;
    // Coming back in from an overrun stops exactly at the end crossed; scrollPos still answers x.
    if (_speed < 1 && n >= 0 && x < 0) {
        n = 0;
        _speed = 0;
        endCoast();
        _scrollComplete.dispatch();
    }
    if (_speed > -1 && n <= end && x > end) {
        n = end;
        _speed = 0;
        endCoast();
        _scrollComplete.dispatch();
    }
    // Short content dragged past 0 has its resting place at the start, so it stops there on the
    // way back.
    if (_speed > 0 && windowLength() > contentExtent() && n <= 0 && x > 0) {
        n = 0;
        _speed = 0;
        endCoast();
        _scrollComplete.dispatch();
    }
    _offset = n;
    assignWindow();
}

void Scroller::scrollTo(double target, double seconds) {
    // A drag in progress wins. A press that has not moved yet gives way, and the target is taken
    // as given, without a clamp to the ends.
    if (_dragging) return;
    endCoast();
    _dragStep.disconnect();
    _stageRelease.disconnect();
    _moveStart = _offset;
    _moveTarget = target;
    _moveDuration = seconds;
    _moveTime = 0;
    hook(_easedMove, &Scroller::updateMove);
}

void Scroller::scrollToInstantly(double offset) {
    if (_dragging) return;
    endCoast();
    _dragStep.disconnect();
    _stageRelease.disconnect();
    _easedMove.disconnect();
    _offset = offset;
    assignWindow();
    _move.dispatch();
}

double Scroller::easeInOut(double t, double start, double change, double duration) {
    const double u = t / (duration / 2);
    // From 0 to 100 in 1 second, a quarter of the time gives 12.5 and three quarters give 87.5.
    if (u < 1) return start + change / 2 * u * u;
    const double v = u - 1;
    return start - change / 2 * (v * (v - 2) - 1);
}

void Scroller::updateMove(double dt) {
    _moveTime += dt;
    // A duration of 0 ends here on the first tick, before easeInOut could divide by it.
    if (_moveTime >= _moveDuration) {
        _offset = _moveTarget;
        // Ended before assignWindow, so a move listener can start another scrollTo without losing
        // its connection.
        _easedMove.disconnect();
        assignWindow();
        return;
    }
    _offset = easeInOut(_moveTime, _moveStart, _moveTarget - _moveStart, _moveDuration);
    assignWindow();
}

void Scroller::killEvent(platform::Event& e) {
    if (_dragging) e.stopImmediatePropagation();
}

void Scroller::stop() {
    _dragStep.disconnect();
    _releaseStep.disconnect();
    _coast.disconnect();
    _easedMove.disconnect();
    _stageRelease.disconnect();
    // updateDisplay is what hooks the input again.
    unhookInput();
}

void Scroller::dispose() {
    stop();
}

}  // namespace lobwick::widgets
