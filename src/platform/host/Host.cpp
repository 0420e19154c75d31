/*
 * Joins the main loop, the stage and the application's lifecycle. frame() hands the loop the
 * current time and the host itself, and the loop's UI clock advances the stage. Pointer events
 * pass through pointer(), which may hold them for deliverHeldPointer(), and then through the route
 * functions, which offer them to the native layer before the stage. Once handleQuit() has carried
 * out a requested quit, frame() does nothing.
 */
#include "platform/host/Host.h"

#include "platform/display/NativeLayer.h"
#include "platform/host/AppActivation.h"
#include "platform/time/TimeSource.h"

namespace lobwick::platform {

Host::Host(TimerQueue& timers, MainThreadQueue& tasks, Signal<double>& frames)
    : _loop(timers, tasks, frames), _stage(std::make_shared<Stage>()) {
    _stageFrames = _loop.uiClock().add([this](double seconds) { _stage->advanceFrame(seconds); });
    AppActivation::attach(this, tasks, [this](bool active) { setActive(active); });
}

Host::~Host() {
    // The attached hook captures this host; detaching also makes requests still queued for it
    // lapse.
    AppActivation::detach(this);
}

void Host::frame() {
    if (_exited) return;
    _loop.runFrame(frameTime(), *this);
}

double Host::frameTime() const {
    return timeSource().monotonicSeconds();
}

void Host::setActive(bool active) {
    if (_active == active) return;
    // Set before the signal goes out, so a listener asking for the same state again returns at
    // once.
    _active = active;
    _loop.guard(active ? "activate" : "deactivate", [&] { (active ? activated : deactivated).dispatch(); });
    if (active) _loop.guard("activate", [] { AppActivation::activated().dispatch(); });
}

void Host::pointerDown(double x, double y) {
    pointer({PointerInput::Kind::Down, x, y});
}
void Host::pointerMove(double x, double y) {
    pointer({PointerInput::Kind::Move, x, y});
}
void Host::pointerUp(double x, double y) {
    pointer({PointerInput::Kind::Up, x, y});
}

void Host::pointer(PointerInput input) {
    // Once one event waits, the rest wait behind it so the stage sees them in order.
    if (!_heldPointer.empty() || (input.kind == PointerInput::Kind::Up && _pressedThisStep)) {
        _heldPointer.push_back(input);
        return;
    }
    switch (input.kind) {
        case PointerInput::Kind::Down:
            _pressedThisStep = true;
            routePointerDown(input.x, input.y);
            break;
        case PointerInput::Kind::Move:
            routePointerMove(input.x, input.y);
            break;
        case PointerInput::Kind::Up:
            routePointerUp(input.x, input.y);
            break;
    }
}

void Host::routePointerDown(double x, double y) {
    if (!NativeLayer::main().pointerDown(x, y)) _stage->pointerDown(x, y);
}
void Host::routePointerMove(double x, double y) {
    if (!NativeLayer::main().pointerMove(x, y)) _stage->pointerMove(x, y);
}
void Host::routePointerUp(double x, double y) {
    if (!NativeLayer::main().pointerUp(x, y)) _stage->pointerUp(x, y);
}

// The held list is emptied first because pointer() may refill it. If down, up, down, up arrive in
// one step, the first down goes out at once, the next delivery sends up and down, and the last up
// waits once more.
void Host::deliverHeldPointer() {
    _pressedThisStep = false;
    // The same rule again: a press and release held together are apart by one more frame.
    for (const PointerInput& input : std::exchange(_heldPointer, {}))
        _loop.guard("input", [&] { pointer(input); });
}

bool Host::handleQuit() {
    if (!_quitRequested || _exited) return false;
    // Deactivation listeners run before the exit ones; a host already in the background skips
    // them.
    setActive(false);
    _exited = true;
    _loop.guard("exit", [&] { exiting.dispatch(); });
    return true;
}

}  // namespace lobwick::platform
