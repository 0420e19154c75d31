#pragma once

#include "engine/components/common/EntityWrapper.h"

namespace lobwick::engine {

struct Ball;
struct PositionInFive;
struct Display;

// Cached access to the ball entity's components (see EntityWrapper).
class BallEntityWrapper : public EntityWrapper<BallEntityWrapper> {
  public:
    using EntityWrapper::EntityWrapper;

    Ball* state();
    // The point object of the ball's Position.
    platform::Vector3D* position();
    PositionInFive* positionInFive();
    Display* display();

  private:
    Ball* _state = nullptr;
    platform::Vector3D* _position = nullptr;
    PositionInFive* _positionInFive = nullptr;
    Display* _display = nullptr;
};

}  // namespace lobwick::engine
