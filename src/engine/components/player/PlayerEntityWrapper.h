#pragma once

#include "engine/components/common/EntityWrapper.h"

namespace lobwick::engine {

struct Player;
struct Hitting;
struct Score;
struct PlayerEvents;
struct PlayerConfig;
struct ScoreConfig;

// Cached access to a player entity's components (see EntityWrapper). The two players refer to each
// other through their wrappers.
class PlayerEntityWrapper : public EntityWrapper<PlayerEntityWrapper> {
  public:
    using EntityWrapper::EntityWrapper;

    Player* state();
    Hitting* hitting();
    Score* score();
    PlayerEvents* events();
    // The point object of the player's Position.
    platform::Vector3D* position();
    PlayerConfig* config();
    ScoreConfig* scoreConfig();

  private:
    Player* _state = nullptr;
    Hitting* _hitting = nullptr;
    Score* _score = nullptr;
    PlayerEvents* _events = nullptr;
    platform::Vector3D* _position = nullptr;
    PlayerConfig* _config = nullptr;
    ScoreConfig* _scoreConfig = nullptr;
};

}  // namespace lobwick::engine
