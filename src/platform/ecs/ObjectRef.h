#pragma once

#include "platform/ecs/AnyObject.h"

namespace lobwick::platform::ecs {

// A borrowed object with its exact type: what codecs write and read over.
struct ObjectRef {
    TypeId type = nullptr;
    void* object = nullptr;

    ObjectRef() = default;
    ObjectRef(TypeId t, void* o) : type(t), object(o) {}
    ObjectRef(const AnyObject& a)
        : type(a.type), object(a.object.get()) {}  // NOLINT(google-explicit-constructor)

    template <class T>
    static ObjectRef of(T& o) {
        return ObjectRef(typeId<T>(), &o);
    }
    template <class T>
    T* as() const {
        return type == typeId<T>() ? static_cast<T*>(object) : nullptr;
    }

    explicit operator bool() const { return object != nullptr; }
};

}  // namespace lobwick::platform::ecs
