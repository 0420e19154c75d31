#include "platform/host/Host.h"

#include "platform/time/TimeSource.h"

namespace lobwick::platform {

Host::Host(TimerQueue& timers, MainThreadQueue& tasks, Signal<double>& frames)
    : _loop(timers, tasks, frames), _stage(std::make_shared<Stage>()) {
    _stageFrames = _loop.uiClock().add([this](double seconds) { _stage->advanceFrame(seconds); });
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
    _active = active;
    _loop.guard(active ? "activate" : "deactivate", [&] { (active ? activated : deactivated).dispatch(); });
}

bool Host::handleQuit() {
    if (!_quitRequested || _exited) return false;
    setActive(false);
    _exited = true;
    _loop.guard("exit", [&] { exiting.dispatch(); });
    return true;
}

}  // namespace lobwick::platform
