#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::platform::ecs {

// The codec of every type declared with Reflection, unless another is registered for it:
//   write:    {"type": qualified name, "properties": {field: value record, ...}}
//   read:     a blank instance with each listed field the type has set to the value read
//   readOver: for each listed field the type has, an empty current value is set to the value read,
//             a non-empty one takes the record laid over it (FieldInfo::layOver), so nested objects
//             keep their identity and an empty record never clears a live value.
class ReflectionCodec : public Codec {
  public:
    std::optional<nlohmann::json> write(ObjectRef object, EngineCodec& codec) override;
    bool writeTo(ObjectRef object, EngineCodec& codec, JsonWriter& out, int id) override;
    AnyObject read(const nlohmann::json& record, EngineCodec& codec) override;
    void readOver(ObjectRef object, const nlohmann::json& record, EngineCodec& codec) override;
};

}  // namespace lobwick::platform::ecs
