#pragma once

#include <string>

namespace lobwick::platform {

class EventDispatcher;

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

// An event travelling through the display tree: capture from the stage down to the target's parent,
// the target itself, then (when it bubbles) back up to the stage.
class Event {
  public:
    static constexpr const char* enterFrame = "enterFrame";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }
    EventPhase eventPhase() const { return _phase; }

    // Listeners of the current object still run; no later object sees the event.
    void stopPropagation() { _stopped = true; }
    // No further listener at all, not even on the current object.
    void stopImmediatePropagation() { _stopped = _stoppedNow = true; }
    void preventDefault() {
        if (_cancelable) _prevented = true;
    }
    bool isDefaultPrevented() const { return _prevented; }
    bool propagationStopped() const { return _stopped; }
    bool immediatePropagationStopped() const { return _stoppedNow; }

    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

  private:
    friend class EventDispatcher;
    friend class DisplayObject;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    EventPhase _phase = EventPhase::None;
    bool _stopped = false;
    bool _stoppedNow = false;
    bool _prevented = false;
};

}  // namespace lobwick::platform
