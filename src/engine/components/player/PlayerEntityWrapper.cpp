#include "engine/components/player/PlayerEntityWrapper.h"

#include "engine/components/common/Position.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/ecs/Entity.h"

namespace lobwick::engine {

namespace {
// Looked up only while not yet found, so a wrapper made before its entity is complete still works.
template <class T>
T* cached(T*& slot, platform::ecs::Entity* entity) {
    if (!slot && entity) slot = entity->get<T>();
    return slot;
}
}  // namespace

void PlayerEntityWrapper::setEntity(platform::ecs::Entity* entity) {
    *this = PlayerEntityWrapper(entity);
}

Player* PlayerEntityWrapper::state() {
    return cached(_state, _entity);
}
Hitting* PlayerEntityWrapper::hitting() {
    return cached(_hitting, _entity);
}
Score* PlayerEntityWrapper::score() {
    return cached(_score, _entity);
}
PlayerEvents* PlayerEntityWrapper::events() {
    return cached(_events, _entity);
}
PlayerConfig* PlayerEntityWrapper::config() {
    return cached(_config, _entity);
}
ScoreConfig* PlayerEntityWrapper::scoreConfig() {
    return cached(_scoreConfig, _entity);
}

platform::Vector3D* PlayerEntityWrapper::position() {
    if (!_position && _entity)
        if (auto* p = _entity->get<Position>()) _position = &p->point;
    return _position;
}

}  // namespace lobwick::engine
