#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// Which blurred court picture is in front: "overlay" 2 and "overlay2" 1 when the overlay shows the
// second blur, else 1 and 2. The pictures are those the fresh world baked.
class CourtBlurCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
