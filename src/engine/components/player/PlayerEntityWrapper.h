#pragma once

#include "platform/math/Vector3D.h"

namespace lobwick::platform::ecs {
class Entity;
}

namespace lobwick::engine {

struct Player;
struct Hitting;
struct Score;
struct PlayerEvents;
struct PlayerConfig;
struct ScoreConfig;

// Cached access to a player entity's components. Each getter looks its component up once it is
// there and keeps it; a player's components are never replaced during a match. The wrapper does
// not own the entity (the two players refer to each other), which must outlive its use.
class PlayerEntityWrapper {
  public:
    explicit PlayerEntityWrapper(platform::ecs::Entity* entity = nullptr) : _entity(entity) {}

    platform::ecs::Entity* entity() const { return _entity; }
    // Forgets what was cached from the previous entity.
    void setEntity(platform::ecs::Entity* entity);

    Player* state();
    Hitting* hitting();
    Score* score();
    PlayerEvents* events();
    // The point object of the player's Position.
    platform::Vector3D* position();
    PlayerConfig* config();
    ScoreConfig* scoreConfig();

  private:
    platform::ecs::Entity* _entity = nullptr;
    Player* _state = nullptr;
    Hitting* _hitting = nullptr;
    Score* _score = nullptr;
    PlayerEvents* _events = nullptr;
    platform::Vector3D* _position = nullptr;
    PlayerConfig* _config = nullptr;
    ScoreConfig* _scoreConfig = nullptr;
};

}  // namespace lobwick::engine
