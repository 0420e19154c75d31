#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::platform::ecs {
class Entity;
}

namespace lobwick::engine {

struct Ball;
struct PositionInFive;
struct Display;

// Cached access to the ball entity's components. Each getter looks its component up once it is
// there and keeps it; the ball's components are never replaced during a match. The wrapper does not
// own the entity, which must outlive its use.
class BallEntityWrapper {
  public:
    explicit BallEntityWrapper(platform::ecs::Entity* entity = nullptr) : _entity(entity) {}

    platform::ecs::Entity* entity() const { return _entity; }
    // Forgets what was cached from the previous entity.
    void setEntity(platform::ecs::Entity* entity);

    Ball* state();
    // The point object of the ball's Position.
    platform::Vector3D* position();
    PositionInFive* positionInFive();
    Display* display();

  private:
    platform::ecs::Entity* _entity = nullptr;
    Ball* _state = nullptr;
    platform::Vector3D* _position = nullptr;
    PositionInFive* _positionInFive = nullptr;
    Display* _display = nullptr;
};

}  // namespace lobwick::engine
