#pragma once

#include "platform/ecs/AnyObject.h"
#include "platform/ecs/ObjectRef.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace lobwick::platform::ecs {

class EngineCodec;
class JsonWriter;

// Writes and reads the objects of one or more types as JSON records. The engine codec passes
// itself to every call, so a codec writes and reads nested values through it (writeValue,
// readValue, readOverField).
class Codec {
  public:
    virtual ~Codec() = default;

    // The object's record, or nullopt to leave the object out.
    virtual std::optional<nlohmann::json> write(ObjectRef object, EngineCodec& codec) = 0;
    // The same record streamed, with "id" among its members when id > 0 (a record that is then no
    // object is left out). False, with nothing written, to leave the object out. By default the
    // record of write, built as a document and dumped.
    virtual bool writeTo(ObjectRef object, EngineCodec& codec, JsonWriter& out, int id);
    // A new object of the record's type, or an empty AnyObject.
    virtual AnyObject read(const nlohmann::json& record, EngineCodec& codec) = 0;
    // Lays the record over an existing object in place.
    virtual void readOver(ObjectRef object, const nlohmann::json& record, EngineCodec& codec) = 0;
    // Lays the record over the object held in the named field of `owner` (by default: readOver on
    // that object, found through the owner's reflected fields).
    virtual void readOverField(ObjectRef owner, std::string_view field, const nlohmann::json& record,
                               EngineCodec& codec);
};

}  // namespace lobwick::platform::ecs
