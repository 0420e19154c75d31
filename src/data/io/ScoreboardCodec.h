#pragma once

#include "platform/ecs/Codec.h"

namespace lobwick::data {

// The scoreboard's flags and the texts its art shows (names, points, games, sets, server marks,
// the speed drawer's message); a read over sets them on the fresh art and bakes it again.
class ScoreboardCodec : public platform::ecs::Codec {
  public:
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;
};

}  // namespace lobwick::data
