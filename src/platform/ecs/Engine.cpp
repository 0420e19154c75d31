/*
 * Keeps the entities, the node families and the priority-ordered systems in step, also when they
 * change in the middle of an update. An entity reports component changes through componentAdded
 * and componentRemoved, which pass them to the families that need the type. update walks the
 * systems by index, and addSystemImpl and removeSystem shift _current and _next so the walk keeps
 * its place. What is removed meanwhile is parked in the _removed lists until endUpdate lets go of
 * it.
 */
#include "platform/ecs/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lobwick::platform::ecs {

Engine::Engine() = default;

Engine::~Engine() {
    // Entities may outlive the engine through other owners; they must not call back into it.
    for (auto& e : _entities)
        e->_engine = nullptr;
    for (auto& e : _removedEntities)
        e->_engine = nullptr;
}

Entity& Engine::addEntity(std::shared_ptr<Entity> entity) {
    if (!entity) throw std::invalid_argument("Engine::addEntity: null entity");
    if (entity->_engine) throw std::logic_error("Engine::addEntity: the entity is in an engine already");
    if (!entity->name().empty() && getEntityByName(entity->name()))
        throw std::logic_error("The entity name " + entity->name() + " is already in use by another entity.");
    Entity& e = *entity;
    e._engine = this;
    _entities.push_back(std::move(entity));
    for (auto& f : _families)
        f->offer(e);
    return e;
}

void Engine::removeEntity(Entity& entity) {
    if (entity._engine != this) return;
    auto it = std::find_if(_entities.begin(), _entities.end(), [&](auto& p) { return p.get() == &entity; });
    if (it == _entities.end()) return;
    // Takes over the list's reference, so entity stays valid during the withdrawals even when the
    // engine was its last owner.
    std::shared_ptr<Entity> keep = std::move(*it);
    _entities.erase(it);
    for (auto& f : _families)
        f->withdraw(entity);
    entity._engine = nullptr;
    if (_updating) _removedEntities.push_back(std::move(keep));
}

void Engine::removeAllEntities() {
    while (!_entities.empty())
        removeEntity(*_entities.front());
}

Entity* Engine::getEntityByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (auto& e : _entities)
        if (e->name() == name) return e.get();
    return nullptr;
}

void Engine::addSystemImpl(std::shared_ptr<System> system, int priority) {
    if (!system) throw std::invalid_argument("Engine::addSystem: null system");
    for (auto& s : _systems)
        if (s.system == system) return;
    system->_priority = priority;
    // upper_bound lands after equal priorities: adding 4 to 1, 4, 4, 7 gives index 3.
    auto pos = std::upper_bound(_systems.begin(), _systems.end(), priority,
                                [](int p, const SystemSlot& s) { return p < s.priority; });
    const auto index = static_cast<std::size_t>(pos - _systems.begin());
    System& s = *system;
    _systems.insert(pos, SystemSlot{std::move(system), priority});
    // A system placed at or before the running one pushes it up a place. With index 2 running, an
    // insert at 1 makes _current 3 and _next 4, so the running system is not run again and the new
    // one waits for the next update.
    if (_updating && index <= _current) {
        ++_current;
        ++_next;
    }
    s.addToEngine(*this);
}

void Engine::removeSystem(System& system) {
    auto it =
        std::find_if(_systems.begin(), _systems.end(), [&](auto& s) { return s.system.get() == &system; });
    if (it == _systems.end()) return;
    const auto index = static_cast<std::size_t>(it - _systems.begin());
    std::shared_ptr<System> keep = std::move(it->system);
    _systems.erase(it);
    if (_updating) {
        // Removing the running system, say index 2, takes _next from 3 to 2, where its successor
        // now sits; _current stays.
        if (index < _next) --_next;
        if (index < _current) --_current;
    }
    keep->removeFromEngine(*this);
    if (_updating) _removedSystems.push_back(std::move(keep));
}

void Engine::removeAllSystems() {
    while (!_systems.empty())
        removeSystem(*_systems.front().system);
}

void Engine::update(double time) {
    if (_updating) throw std::logic_error("Engine::update: called during an update");
    _updating = true;
    // Ends the update from a destructor, so that also happens when a system throws.
    struct Guard {
        Engine& e;
        ~Guard() { e.endUpdate(); }
    } guard{*this};
    for (_current = 0; _current < _systems.size(); _current = _next) {
        _next = _current + 1;
        _systems[_current].system->update(time);
    }
}

void Engine::endUpdate() {
    // Reset first, so a removal set off by a destructor below is not appended to a list being
    // cleared.
    _updating = false;
    _current = _next = 0;
    _removedComponents.clear();
    _removedEntities.clear();
    _removedSystems.clear();
}

void Engine::componentAdded(Entity& entity, TypeId type) {
    for (auto& f : _families)
        if (f->needs(type)) f->offer(entity);
}

void Engine::componentRemoved(Entity& entity, TypeId type, AnyObject removed) {
    for (auto& f : _families)
        if (f->needs(type)) f->withdraw(entity);
    if (_updating) _removedComponents.push_back(std::move(removed));
}

}  // namespace lobwick::platform::ecs
