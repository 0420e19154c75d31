#include "engine/components/ball/BallEntityWrapper.h"

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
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

void BallEntityWrapper::setEntity(platform::ecs::Entity* entity) {
    *this = BallEntityWrapper(entity);
}

Ball* BallEntityWrapper::state() {
    return cached(_state, _entity);
}

platform::Vector3D* BallEntityWrapper::position() {
    if (!_position && _entity)
        if (auto* p = _entity->get<Position>()) _position = &p->point;
    return _position;
}

PositionInFive* BallEntityWrapper::positionInFive() {
    return cached(_positionInFive, _entity);
}

Display* BallEntityWrapper::display() {
    return cached(_display, _entity);
}

}  // namespace lobwick::engine
