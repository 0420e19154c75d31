#pragma once

#include "engine/core/EntityCreator.h"

namespace lobwick::engine {

// The tutorial's entities: those of a match, with the tutorial's state on the match entity. It
// never plays automatically.
class TutorialEntityCreator : public EntityCreator {
  public:
    explicit TutorialEntityCreator(MessageBus& bus) : EntityCreator(bus, false) {}

    // The match entity, with a TutorialState that hears the end of the point.
    EntityPtr createMatch(std::shared_ptr<MatchConfig> config, platform::ecs::Entity& user,
                          platform::ecs::Entity& opponent, platform::ecs::Entity& ball,
                          CourtBackgroundCreator& court) override;
};

}  // namespace lobwick::engine
