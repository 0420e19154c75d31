/*
 * Builds the ordinary match entity and adds a TutorialState that the bus informs when a point
 * stops.
 */
#include "engine/core/TutorialEntityCreator.h"

#include "engine/components/match/TutorialState.h"
#include "engine/core/MessageBus.h"

namespace lobwick::engine {

EntityCreator::EntityPtr TutorialEntityCreator::createMatch(std::shared_ptr<MatchConfig> config,
                                                            platform::ecs::Entity& user,
                                                            platform::ecs::Entity& opponent,
                                                            platform::ecs::Entity& ball,
                                                            CourtBackgroundCreator& court) {
    EntityPtr entity = EntityCreator::createMatch(std::move(config), user, opponent, ball, court);
    // The component and the listener share this one state. The lambda holds its own shared
    // pointer, so the state stays valid for as long as the listener does, even if the entity goes
    // first.
    auto state = std::make_shared<TutorialState>();
    entity->add(state);
    messageBus.stopPoint.add([state] { state->pointComplete(); });
    return entity;
}

}  // namespace lobwick::engine
