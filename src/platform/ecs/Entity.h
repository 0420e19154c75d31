#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/TypeId.h"
#include "platform/signals/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace lobwick::platform::ecs {

class Engine;

// A named bag of components, at most one per exact type, kept in the order they were added.
// Components are shared: the same object may be held by several entities (the flame holds the
// ball's own position), and a node of either entity points at that one object.
//
//   auto e = std::make_shared<Entity>("ball");
//   e->add(std::make_shared<Position>());
//   Position* p = e->get<Position>();   // nullptr when absent
//   e->remove<Position>();
//
// Adding a component of a type the entity already holds replaces it: the old one is removed first
// (componentRemoved, the entity leaves the families that needed it), then the new one is added at
// the end (componentAdded, the entity joins families again, at their end).
// Membership in node families follows at once, also in the middle of an engine update.
class Entity {
  public:
    explicit Entity(std::string name = {});
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Empty for an unnamed entity; names are fixed at construction so the engine's index stays true.
    const std::string& name() const { return _name; }

    template <class T>
    Entity& add(std::shared_ptr<T> component) {
        return add(AnyObject::of(std::move(component)));
    }
    // Adds a component under the exact type it carries. A null component throws std::invalid_argument.
    Entity& add(AnyObject component);

    // The component of exactly type T, or nullptr.
    template <class T>
    T* get() const {
        return static_cast<T*>(get(typeId<T>()));
    }
    template <class T>
    std::shared_ptr<T> getShared() const {
        const AnyObject* c = find(typeId<T>());
        return c ? std::static_pointer_cast<T>(c->object) : nullptr;
    }
    void* get(TypeId type) const {
        const AnyObject* c = find(type);
        return c ? c->object.get() : nullptr;
    }
    const AnyObject* find(TypeId type) const {
        for (const AnyObject& c : _components)
            if (c.type == type) return &c;
        return nullptr;
    }

    template <class T>
    bool has() const {
        return has(typeId<T>());
    }
    bool has(TypeId type) const { return find(type) != nullptr; }

    // Removes and returns the component of exactly type T (nullptr when there was none).
    template <class T>
    std::shared_ptr<T> remove() {
        return std::static_pointer_cast<T>(remove(typeId<T>()).object);
    }
    AnyObject remove(TypeId type);

    // In the order added.
    const std::vector<AnyObject>& components() const { return _components; }

    // The engine that holds this entity, or nullptr.
    Engine* engine() const { return _engine; }

    // Sent after the engine's families have taken the change into account.
    Signal<Entity&, TypeId> componentAdded;
    Signal<Entity&, TypeId> componentRemoved;

  private:
    friend class Engine;

    std::string _name;
    std::vector<AnyObject> _components;
    Engine* _engine = nullptr;
};

}  // namespace lobwick::platform::ecs
