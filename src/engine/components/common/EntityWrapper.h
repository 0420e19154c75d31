#pragma once

#include "platform/ecs/Entity.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The point object of the entity's Position, or null while it has none.
platform::Vector3D* positionPoint(platform::ecs::Entity& entity);

// Cached access to one entity's components, the base of the ball's and the players' wrappers. Each
// getter looks its component up once it is there and keeps it: an entity's components are never
// replaced during a match. The wrapper does not own the entity, which must outlive its use.
template <class Derived>
class EntityWrapper {
  public:
    explicit EntityWrapper(platform::ecs::Entity* entity = nullptr) : _entity(entity) {}

    platform::ecs::Entity* entity() const { return _entity; }
    // Forgets what was cached from the previous entity.
    void setEntity(platform::ecs::Entity* entity) { static_cast<Derived&>(*this) = Derived(entity); }

  protected:
    // Looked up only while not yet found, so a wrapper made before its entity is complete still works.
    template <class T>
    T* cached(T*& slot) const {
        if (!slot && _entity) slot = _entity->get<T>();
        return slot;
    }
    platform::Vector3D* cachedPosition(platform::Vector3D*& slot) const {
        if (!slot && _entity) slot = positionPoint(*_entity);
        return slot;
    }

  private:
    platform::ecs::Entity* _entity = nullptr;
};

}  // namespace lobwick::engine
