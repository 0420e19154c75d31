#pragma once

#include "engine/core/UserControl.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class Event;
}

namespace lobwick::engine {

// Arrow keys latch until reset; every query is true while one is latched and none consumes, so
// the arrow that tossed also swings until the hitting system resets the control.
class UserKeyboardControl final : public UserControl {
  public:
    static constexpr double arrowLength = 100;

    explicit UserKeyboardControl(platform::Stage& stage);
    ~UserKeyboardControl() override;

    void attach() override;
    void detach() override;
    void reset() override;
    void ballIsHittable() override {}
    bool isHit() override { return anyDown(); }
    bool tossBall() override { return anyDown(); }
    bool wouldHit() const override { return anyDown(); }
    bool wouldToss() const override { return anyDown(); }
    const platform::Point& swipeDirection() override;
    bool isAttached() const override { return _attached; }

    bool leftDown = false;
    bool rightDown = false;
    bool upDown = false;
    bool downDown = false;

  private:
    bool anyDown() const { return leftDown || rightDown || upDown || downDown; }
    void onKey(platform::Event& e);

    platform::Stage& _stage;
    platform::ConnectionSet _listeners;
    platform::Point _swipe;
    bool _attached = false;
};

}  // namespace lobwick::engine
