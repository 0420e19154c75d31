#pragma once

#include "data/io/ComponentCodec.h"
#include "engine/components/player/PlayerAnimation.h"

namespace lobwick::data {

// Which animation a player shows and how far into it; a read over puts the frame back on the
// player's picture from the animations the fresh world baked.
class PlayerAnimationCodec : public ComponentCodec<engine::PlayerAnimation> {
  protected:
    nlohmann::json writeRecord(const engine::PlayerAnimation& a, const std::string& type) override;
    void readOverRecord(engine::PlayerAnimation& a, const nlohmann::json& record) override;
    void readFresh(engine::PlayerAnimation& a, const nlohmann::json& record) override;
};

}  // namespace lobwick::data
