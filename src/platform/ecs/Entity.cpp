/*
 * Changes an entity's component list and announces each change in a fixed order: the list itself,
 * then the families of the engine holding the entity, then the entity's own signal.
 */
#include "platform/ecs/Entity.h"

#include "platform/ecs/Engine.h"

#include <stdexcept>

namespace lobwick::platform::ecs {

Entity::Entity(std::string name) : _name(std::move(name)) {}

Entity::~Entity() = default;

Entity& Entity::add(AnyObject component) {
    if (!component.object || !component.type) throw std::invalid_argument("Entity::add: null component");
    // Copied out now, because component is moved from below.
    const TypeId type = component.type;
    if (has(type)) remove(type);
    _components.push_back(std::move(component));
    if (_engine) _engine->componentAdded(*this, type);
    componentAdded.dispatch(*this, type);
    return *this;
}

AnyObject Entity::remove(TypeId type) {
    for (auto it = _components.begin(); it != _components.end(); ++it) {
        if (it->type != type) continue;
        AnyObject removed = std::move(*it);
        // This invalidates the iterator, which is why the method returns from here without looping
        // on.
        _components.erase(it);
        // Nodes still point at it while nodeRemoved and componentRemoved run.
        if (_engine) _engine->componentRemoved(*this, type, removed);
        componentRemoved.dispatch(*this, type);
        return removed;
    }
    return {};
}

}  // namespace lobwick::platform::ecs
