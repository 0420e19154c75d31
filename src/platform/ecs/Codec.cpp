#include "platform/ecs/Codec.h"

#include "platform/ecs/EngineCodec.h"

namespace lobwick::platform::ecs {

void Codec::readOverField(ObjectRef owner, std::string_view field, const nlohmann::json& record,
                          EngineCodec& codec) {
    if (ObjectRef held = codec.fieldObject(owner, field)) readOver(held, record, codec);
}

}  // namespace lobwick::platform::ecs
