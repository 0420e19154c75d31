#pragma once

#include <memory>

#include "platform/math/Point.h"

namespace lobwick::platform {
class Stage;
}

namespace lobwick::engine {

// The user's input as the match systems poll it once per tick: a pending hit, a pending toss and
// the swipe of the current gesture. Controls listen to the stage from construction.
class UserControl {
  public:
    virtual ~UserControl() = default;

    // Listens (never twice) and clears the pending state the control keeps across attachment.
    virtual void attach() = 0;
    // Stops listening; pending requests stay.
    virtual void detach() = 0;
    virtual void reset() = 0;
    // The ball has just become hittable.
    virtual void ballIsHittable() = 0;
    // Consuming queries (the keyboard's do not consume).
    virtual bool isHit() = 0;
    virtual bool tossBall() = 0;
    virtual bool wouldHit() const = 0;
    virtual bool wouldToss() const = 0;
    // One point object, refilled and returned by every call: copy what you keep.
    virtual const platform::Point& swipeDirection() = 0;
    virtual bool isAttached() const = 0;
};

// The control for a UserControlOptions code when a world is built: any unknown code is touch.
std::shared_ptr<UserControl> makeUserControl(int method, platform::Stage& stage);
// The exact control class of a code, or false for an unknown code.
bool isControlOfMethod(const UserControl& control, int method);

}  // namespace lobwick::engine
