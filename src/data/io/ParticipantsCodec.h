#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// Who serves, receives, hit last and is to hit, each as 1 (the user) or 2; the live players and
// ball of the fresh world stay, and each role is pointed back at one of them.
class ParticipantsCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
