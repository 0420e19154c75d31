/*
 * Returns the address of the point inside Position, so writing through it moves the entity.
 */
#include "engine/components/common/EntityWrapper.h"

#include "engine/components/common/Position.h"

namespace lobwick::engine {

platform::Vector3D* positionPoint(platform::ecs::Entity& entity) {
    auto* p = entity.get<Position>();
    return p ? &p->point : nullptr;
}

}  // namespace lobwick::engine
