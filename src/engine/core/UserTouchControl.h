#pragma once

#include "engine/core/UserControl.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class Event;
}

namespace lobwick::engine {

// A press is one request, pending from touch-down until it is consumed or the finger lifts; the
// swipe is the straight line from the first touch to the latest position.
class UserTouchControl : public UserControl {
  public:
    explicit UserTouchControl(platform::Stage& stage);
    ~UserTouchControl() override;

    void attach() override;
    void detach() override;
    void reset() override;
    void ballIsHittable() override {}
    bool isHit() override;
    bool tossBall() override { return isHit(); }
    bool wouldHit() const override { return hitting; }
    bool wouldToss() const override { return hitting; }
    const platform::Point& swipeDirection() override;
    bool isAttached() const override { return _attached; }

    bool hitting = false;
    bool swiping = false;
    platform::Point startPoint;
    platform::Point latestPoint;

  private:
    void onDown(platform::Event& e);
    void onMove(platform::Event& e);
    void onUp(platform::Event& e);

    platform::Stage& _stage;
    platform::ConnectionSet _listeners;
    platform::Point _swipe;
    bool _attached = false;
};

}  // namespace lobwick::engine
