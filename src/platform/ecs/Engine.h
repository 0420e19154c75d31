#pragma once

#include "platform/ecs/Entity.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/ecs/TypeId.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace lobwick::platform::ecs {

// The world of entities and the systems that run over it.
//
//   Engine engine;
//   engine.addEntity(std::make_shared<Entity>("ball"));
//   engine.addSystem(std::make_shared<BallPhysicsSystem>(bus), 4);
//   auto& list = engine.getNodeList<BallPhysicsNode>();
//   engine.update(dt);
//
// Entities are kept in the order added; a non-empty name is unique in the engine. Systems run by
// ascending priority, equal priorities in the order added. Everything may change during an update:
// a system added then is linked in by its priority at once and runs in this update only when it
// lands after the running system; a removed system does not run again; an entity that is removed,
// or that gains or loses components, joins or leaves its families at once. What is removed during
// an update (systems, entities, components) is kept alive until the update ends, so a system may
// go on using what it has just removed.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::invalid_argument for a null entity, std::logic_error when the entity belongs to
    // an engine already or its name is taken.
    Entity& addEntity(std::shared_ptr<Entity> entity);
    // Does nothing for an entity of another engine.
    void removeEntity(Entity& entity);
    void removeAllEntities();
    // The entity of that name, or nullptr (an empty name finds nothing).
    Entity* getEntityByName(std::string_view name) const;
    const std::vector<std::shared_ptr<Entity>>& entities() const { return _entities; }

    // Adding a system that is already in the engine does nothing.
    template <class S>
    S& addSystem(std::shared_ptr<S> system, int priority) {
        S& s = *system;
        addSystemImpl(std::move(system), priority);
        return s;
    }
    // Calls removeFromEngine; does nothing for a system not in this engine.
    void removeSystem(System& system);
    void removeAllSystems();
    // The first system in run order that is a T, or nullptr.
    template <class T>
    T* getSystem() const {
        for (const SystemSlot& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        return nullptr;
    }
    std::size_t numSystems() const { return _systems.size(); }
    // The system at a place in run order, or nullptr past the end.
    System* systemAt(std::size_t index) const {
        return index < _systems.size() ? _systems[index].system.get() : nullptr;
    }

    // The one family of shape N in this engine, made on first request with the entities that
    // are already complete, in entity order.
    template <class N>
    NodeList<N>& getNodeList() {
        for (auto& f : _families)
            if (f->nodeType() == typeId<N>()) return static_cast<NodeList<N>&>(*f);
        auto list = std::make_unique<NodeList<N>>();
        NodeList<N>& ref = *list;
        _families.push_back(std::move(list));
        for (auto& e : _entities)
            ref.offer(*e);
        return ref;
    }

    // Runs every system once. Throws std::logic_error when called from inside an update.
    void update(double time);
    bool updating() const { return _updating; }

  private:
    friend class Entity;

    struct SystemSlot {
        std::shared_ptr<System> system;
        int priority;
    };

    void addSystemImpl(std::shared_ptr<System> system, int priority);
    void componentAdded(Entity& entity, TypeId type);
    void componentRemoved(Entity& entity, TypeId type, AnyObject removed);
    void endUpdate();

    // Declared so that systems go first, then families, then entities.
    std::vector<std::shared_ptr<Entity>> _entities;
    std::vector<std::unique_ptr<detail::FamilyBase>> _families;
    std::vector<SystemSlot> _systems;

    bool _updating = false;
    std::size_t _next = 0;  // index of the system to run after the running one
    std::size_t _current = 0;
    // Removed during an update; released when it ends.
    std::vector<std::shared_ptr<System>> _removedSystems;
    std::vector<std::shared_ptr<Entity>> _removedEntities;
    std::vector<AnyObject> _removedComponents;
};

}  // namespace lobwick::platform::ecs
