#pragma once

#include "platform/display/DisplayObject.h"

namespace lobwick::platform {

// Shows its up, over or down state; presses land on its hit-test state's shape (which is never
// drawn). A disabled button shows its up state and takes no pointer events.
class SimpleButton : public DisplayObject {
  public:
    enum class State { Up, Over, Down };

    explicit SimpleButton(DisplayObjectPtr up = nullptr, DisplayObjectPtr over = nullptr,
                          DisplayObjectPtr down = nullptr, DisplayObjectPtr hitTest = nullptr);

    const DisplayObjectPtr& upState() const { return _up; }
    const DisplayObjectPtr& overState() const { return _over; }
    const DisplayObjectPtr& downState() const { return _down; }
    const DisplayObjectPtr& hitTestState() const { return _hit; }
    void setUpState(DisplayObjectPtr s);
    void setOverState(DisplayObjectPtr s);
    void setDownState(DisplayObjectPtr s);
    void setHitTestState(DisplayObjectPtr s) { _hit = std::move(s); }

    bool enabled() const { return _enabled; }
    void setEnabled(bool e);

    State state() const { return _state; }
    // The stage moves the state with the pointer.
    void setState(State s);

    std::span<const DisplayObjectPtr> displayChildren() const override;
    bool isInteractive() const override { return true; }
    DisplayObject* findTarget(Point local) override;

  private:
    void refresh();

    DisplayObjectPtr _up, _over, _down, _hit;
    DisplayObjectPtr _shown;
    State _state = State::Up;
    bool _enabled = true;
};

}  // namespace lobwick::platform
