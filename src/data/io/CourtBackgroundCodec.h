#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// Which end's court picture shows: "image" 2 for the second picture, else 1. The pictures
// themselves are those the fresh world baked.
class CourtBackgroundCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
