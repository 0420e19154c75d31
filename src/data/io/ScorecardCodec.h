#pragma once

#include "platform/ecs/ReflectionCodec.h"

namespace lobwick::platform::ecs {
class Engine;
}

namespace lobwick::data {

// The scorecard's flags and times by reflection. Each read also asks, once the whole world is
// read, for the statistics card to be drawn again from the restored score when the saved card
// was showing.
class ScorecardCodec : public platform::ecs::ReflectionCodec {
  public:
    // `stateCodec` is the codec whose reads this one takes part in; it must outlive this codec.
    explicit ScorecardCodec(platform::ecs::EngineCodec& stateCodec) : _stateCodec(stateCodec) {}

    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;

    // Draws the "scorecard" entity's card again when its Display is visible.
    static void redraw(platform::ecs::Engine& engine);

  private:
    void redrawWhenRead();

    platform::ecs::EngineCodec& _stateCodec;
};

}  // namespace lobwick::data
