#pragma once

#include "platform/ecs/ObjectRef.h"

#include <nlohmann/json.hpp>

#include <string>

namespace lobwick::platform::ecs {

class EngineCodec;
class JsonWriter;

// One reflected field of a type: how its value is written and read back by name.
class FieldInfo {
  public:
    explicit FieldInfo(std::string name) : _name(std::move(name)) {}
    virtual ~FieldInfo() = default;

    const std::string& name() const { return _name; }

    // The value record of the field's current value.
    virtual nlohmann::json write(ObjectRef owner, EngineCodec& codec) const = 0;
    // The same record streamed.
    virtual void writeTo(ObjectRef owner, EngineCodec& codec, JsonWriter& out) const = 0;
    // Empty: none, 0, not-a-number, empty text, false. An object held by value is never empty.
    virtual bool isEmpty(ObjectRef owner) const = 0;
    // Sets the field to the value read from the record (none gives the field's empty value).
    virtual void set(ObjectRef owner, const nlohmann::json& record, EngineCodec& codec) const = 0;
    // Over a non-empty current value: an empty record changes nothing, a native record sets the
    // value, a nested record is laid over the held object in place.
    virtual void layOver(ObjectRef owner, const nlohmann::json& record, EngineCodec& codec) const = 0;
    // The object the field holds (by value or through a pointer), or an empty ref.
    virtual ObjectRef object(ObjectRef owner) const = 0;

  private:
    std::string _name;
};

}  // namespace lobwick::platform::ecs
