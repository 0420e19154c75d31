#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace lobwick::platform {
class Entity;
}

namespace lobwick::engine {

// A component whose exact type only its maker knows (a game mode's finish component). It is
// added to an entity under that exact type, so node families of that type see it.
class AnyComponent {
public:
    AnyComponent() = default;

    template <class T, class Adder>
    static AnyComponent of(std::shared_ptr<T> component, Adder adder) {
        AnyComponent a;
        a._type = typeid(T);
        a._object = component;
        a._add = [component, adder](platform::Entity& entity) { adder(entity, component); };
        return a;
    }

    bool empty() const { return !_object; }
    explicit operator bool() const { return !empty(); }
    std::type_index type() const { return _type; }
    // The component when it is of exactly type T, else none.
    template <class T>
    std::shared_ptr<T> get() const {
        if (_type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(_object);
    }
    // Adds the component to the entity; nothing when empty.
    void addTo(platform::Entity& entity) const {
        if (_add) _add(entity);
    }

private:
    std::type_index _type = typeid(void);
    std::shared_ptr<void> _object;
    std::function<void(platform::Entity&)> _add;
};

}  // namespace lobwick::engine
