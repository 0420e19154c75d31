#pragma once

#include "platform/ecs/TypeId.h"

#include <memory>

namespace lobwick::platform::ecs {

// A shared object with its exact type: how entities hold components and how codecs hand back what
// they built. The type is the one given at construction, so a component added through a pointer to
// a base class still counts as the derived class when made with of<Derived>().
struct AnyObject {
    TypeId type = nullptr;
    std::shared_ptr<void> object;

    AnyObject() = default;
    AnyObject(TypeId t, std::shared_ptr<void> o) : type(t), object(std::move(o)) {}

    template <class T>
    static AnyObject of(std::shared_ptr<T> p) {
        return AnyObject(typeId<T>(), std::move(p));
    }

    // The object when it is exactly a T, else nullptr.
    template <class T>
    T* as() const {
        return type == typeId<T>() ? static_cast<T*>(object.get()) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> shared() const {
        return type == typeId<T>() ? std::static_pointer_cast<T>(object) : nullptr;
    }

    explicit operator bool() const { return object != nullptr; }
};

}  // namespace lobwick::platform::ecs
