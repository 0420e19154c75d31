#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// Which animation a player shows and how far into it; a read over puts the frame back on the
// player's picture from the animations the fresh world baked.
class PlayerAnimationCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
