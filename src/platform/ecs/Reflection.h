#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/EngineCodec.h"
#include "platform/ecs/FieldInfo.h"
#include "platform/ecs/JsonWriter.h"
#include "platform/ecs/ObjectRef.h"
#include "platform/ecs/TypeId.h"
#include "platform/ecs/TypeInfo.h"

#include <memory>
#include <string>
#include <type_traits>

namespace lobwick::platform::ecs {

namespace detail {

template <class T>
struct SharedPtrTraits : std::false_type {};
template <class U>
struct SharedPtrTraits<std::shared_ptr<U>> : std::true_type {
    using Element = U;
};

// How one member of type M of an Owner is written and read.
// double, int, unsigned, bool, std::string: native records.
// std::shared_ptr<U>, U*: the pointed object through its type's codec ({"value": null} without
// one); a shared pointer is also set from a record when empty, a plain pointer never.
// Any other type: an object held by value, written through its type's codec ({"value": null}
// without one, as for display objects or signals) and read over in place.
template <class Owner, class M>
class MemberField final : public FieldInfo {
    static_assert(!std::is_enum_v<M> &&
                      (!std::is_arithmetic_v<M> || std::is_same_v<M, bool> || std::is_same_v<M, int> ||
                       std::is_same_v<M, unsigned> || std::is_same_v<M, double>),
                  "reflected numbers are double, int or unsigned");
    static constexpr bool isNative = std::is_arithmetic_v<M> || std::is_same_v<M, std::string>;
    static constexpr bool isShared = SharedPtrTraits<M>::value;
    static constexpr bool isPointer = std::is_pointer_v<M>;

  public:
    MemberField(std::string name, M Owner::*member) : FieldInfo(std::move(name)), _member(member) {}

    nlohmann::json write(ObjectRef owner, EngineCodec& codec) const override {
        const M& v = value(owner);
        if constexpr (std::is_same_v<M, bool>) {
            return EngineCodec::writeBool(v);
        } else if constexpr (std::is_same_v<M, int>) {
            return EngineCodec::writeInt(v);
        } else if constexpr (std::is_same_v<M, unsigned>) {
            return EngineCodec::writeUint(v);
        } else if constexpr (std::is_same_v<M, double>) {
            return EngineCodec::writeNumber(v);
        } else if constexpr (std::is_same_v<M, std::string>) {
            return EngineCodec::writeString(v);
        } else {
            return codec.writeValue(object(owner));
        }
    }

    void writeTo(ObjectRef owner, EngineCodec& codec, JsonWriter& out) const override {
        const M& v = value(owner);
        if constexpr (std::is_same_v<M, bool>) {
            EngineCodec::writeBoolTo(v, out);
        } else if constexpr (std::is_same_v<M, int>) {
            EngineCodec::writeIntTo(v, out);
        } else if constexpr (std::is_same_v<M, unsigned>) {
            EngineCodec::writeNumberTo(static_cast<double>(v), out);
        } else if constexpr (std::is_same_v<M, double>) {
            EngineCodec::writeNumberTo(v, out);
        } else if constexpr (std::is_same_v<M, std::string>) {
            EngineCodec::writeStringTo(v, out);
        } else {
            codec.writeValueTo(object(owner), out);
        }
    }

    bool isEmpty(ObjectRef owner) const override {
        const M& v = value(owner);
        if constexpr (std::is_same_v<M, double>) {
            return v == 0 || v != v;
        } else if constexpr (std::is_arithmetic_v<M>) {
            return !v;
        } else if constexpr (std::is_same_v<M, std::string>) {
            return v.empty();
        } else if constexpr (isShared || isPointer) {
            return v == nullptr;
        } else {
            return false;
        }
    }

    void set(ObjectRef owner, const nlohmann::json& record, EngineCodec& codec) const override {
        M& v = value(owner);
        if constexpr (std::is_same_v<M, bool>) {
            v = EngineCodec::readBool(record);
        } else if constexpr (std::is_same_v<M, int>) {
            v = EngineCodec::readInt(record);
        } else if constexpr (std::is_same_v<M, unsigned>) {
            v = EngineCodec::readUint(record);
        } else if constexpr (std::is_same_v<M, double>) {
            v = EngineCodec::readNumber(record);
        } else if constexpr (std::is_same_v<M, std::string>) {
            v = EngineCodec::readString(record);
        } else if constexpr (isShared) {
            v = codec.readValue(record).template shared<typename SharedPtrTraits<M>::Element>();
        } else if constexpr (isPointer) {
            // A plain pointer owns nothing, so there is nothing to point it at.
        } else {
            // Held by value: the object stays and takes the record's values.
            codec.readOverField(owner, name(), record);
        }
    }

    void layOver(ObjectRef owner, const nlohmann::json& record, EngineCodec& codec) const override {
        if (EngineCodec::isEmptyRecord(record)) return;
        if constexpr (isNative) {
            set(owner, record, codec);
        } else {
            codec.readOverField(owner, name(), record);
        }
    }

    ObjectRef object(ObjectRef owner) const override {
        M& v = value(owner);
        if constexpr (isNative) {
            return {};
        } else if constexpr (isShared) {
            using U = std::remove_cv_t<typename SharedPtrTraits<M>::Element>;
            return v ? ObjectRef(typeId<U>(), const_cast<U*>(v.get())) : ObjectRef();
        } else if constexpr (isPointer) {
            using U = std::remove_cv_t<std::remove_pointer_t<M>>;
            return v ? ObjectRef(typeId<U>(), const_cast<U*>(v)) : ObjectRef();
        } else {
            return ObjectRef(typeId<M>(), &v);
        }
    }

  private:
    M& value(ObjectRef owner) const { return static_cast<Owner*>(owner.object)->*_member; }

    M Owner::*_member;
};

}  // namespace detail

// Declares a type to an engine codec: its qualified name and its public fields by name. This is
// what the reflection codec walks, in the order the fields are given.
//
//   Reflection<Position>(codec, "com.example.components::Position")
//       .field("x", &Position::x).field("y", &Position::y).field("z", &Position::z);
//
// Declaring a type again starts its field list afresh.
template <class T>
class Reflection {
  public:
    Reflection(EngineCodec& codec, std::string qualifiedName)
        : _info(codec.defineType(typeId<T>(), std::move(qualifiedName), makeCreate())) {
        _info.fields.clear();
        _info.orderFields();
    }

    template <class M>
    Reflection& field(std::string name, M T::*member) {
        _info.fields.push_back(std::make_unique<detail::MemberField<T, M>>(std::move(name), member));
        _info.orderFields();
        return *this;
    }

  private:
    static std::function<AnyObject()> makeCreate() {
        if constexpr (std::is_default_constructible_v<T>)
            return [] { return AnyObject::of(std::make_shared<T>()); };
        else
            return {};
    }

    TypeInfo& _info;
};

}  // namespace lobwick::platform::ecs
