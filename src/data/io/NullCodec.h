#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// Leaves its types out of a saved match: a component of such a type is not written, and a value
// of it stands as a bare null. Player profiles, venues and the match configuration come from the
// rebuilt configuration instead.
class NullCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
    void readOverField(platform::ecs::ObjectRef owner, std::string_view field, const nlohmann::json& record,
                       platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
