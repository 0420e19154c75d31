/*
 * Default versions of two Codec calls, built on the virtual write() and readOver().
 */
#include "platform/ecs/Codec.h"

#include "platform/ecs/EngineCodec.h"
#include "platform/ecs/JsonWriter.h"

namespace lobwick::platform::ecs {

void Codec::readOverField(ObjectRef owner, std::string_view field, const nlohmann::json& record,
                          EngineCodec& codec) {
    // When fieldObject() gives a null ref, the record is dropped without a signal.
    if (ObjectRef held = codec.fieldObject(owner, field)) readOver(held, record, codec);
}

bool Codec::writeTo(ObjectRef object, EngineCodec& codec, JsonWriter& out, int id) {
    std::optional<nlohmann::json> record = write(object, codec);
    if (!record) return false;
    if (id > 0) {
        // Tested before out is touched: nlohmann's operator[] throws for a string key on an array.
        if (!record->is_object()) return false;
        (*record)["id"] = id;
    }
    out.json(*record);
    return true;
}

}  // namespace lobwick::platform::ecs
