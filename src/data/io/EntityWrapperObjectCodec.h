#pragma once

#include "platform/ecs/Codec.h"

#include <memory>

namespace lobwick::data {

// A reference to an entity (a player's or the ball's wrapper) as the entity's name:
// {"type": the wrapper's type, "entity": name}. Reading points the wrapper at the world's entity
// of that name once the whole world is read. The saved match does not register it: its
// references keep their live values.
class EntityWrapperObjectCodec : public platform::ecs::Codec {
  public:
    // `stateCodec` is the codec whose reads this one takes part in; it must outlive this codec.
    explicit EntityWrapperObjectCodec(platform::ecs::EngineCodec& stateCodec) : _stateCodec(stateCodec) {}

    // Throws std::runtime_error for a wrapped entity without a name.
    std::optional<nlohmann::json> write(platform::ecs::ObjectRef object,
                                        platform::ecs::EngineCodec& codec) override;
    platform::ecs::AnyObject read(const nlohmann::json& record, platform::ecs::EngineCodec& codec) override;
    void readOver(platform::ecs::ObjectRef object, const nlohmann::json& record,
                  platform::ecs::EngineCodec& codec) override;

  private:
    // `keep` holds a wrapper just built until the read is over.
    void pointWhenRead(platform::ecs::ObjectRef wrapper, const nlohmann::json& record,
                       std::shared_ptr<void> keep = nullptr);

    platform::ecs::EngineCodec& _stateCodec;
};

}  // namespace lobwick::data
