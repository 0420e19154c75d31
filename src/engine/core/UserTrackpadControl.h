#pragma once

#include "engine/core/UserControl.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class Event;
}

namespace lobwick::engine {

// Moving the pointer swings, clicking tosses. A gesture begins with the first move after the last
// consumed hit, so each hit reads only the movement made for it.
class UserTrackpadControl final : public UserControl {
  public:
    explicit UserTrackpadControl(platform::Stage& stage);
    ~UserTrackpadControl() override;

    void attach() override;
    void detach() override;
    void reset() override;
    void ballIsHittable() override { reset(); }
    bool isHit() override;
    bool tossBall() override;
    bool wouldHit() const override { return hitting; }
    bool wouldToss() const override { return tossing; }
    const platform::Point& swipeDirection() override;
    bool isAttached() const override { return _attached; }

    bool hitting = false;
    bool swiping = false;
    bool tossing = false;
    platform::Point startPoint;
    platform::Point latestPoint;

  private:
    void onMove(platform::Event& e);
    void onClick(platform::Event& e);

    platform::Stage& _stage;
    platform::ConnectionSet _listeners;
    platform::Point _swipe;
    bool _attached = false;
};

}  // namespace lobwick::engine
