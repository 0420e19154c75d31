#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// An entity's sound volumes only; the queues and channels belong to the audio system of the run.
class AudioComponentCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
