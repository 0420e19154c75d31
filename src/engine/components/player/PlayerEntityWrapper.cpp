/*
 * Each getter passes its own member to the inherited cached(), or cachedPosition() for the
 * position, which fills and returns it. The component headers are included here because the class
 * header only declares those types. Callers such as ScorecardDisplay::setScore() check the result
 * for null.
 */
#include "engine/components/player/PlayerEntityWrapper.h"

#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"

namespace lobwick::engine {

Player* PlayerEntityWrapper::state() {
    return cached(_state);
}
Hitting* PlayerEntityWrapper::hitting() {
    return cached(_hitting);
}
Score* PlayerEntityWrapper::score() {
    return cached(_score);
}
PlayerEvents* PlayerEntityWrapper::events() {
    return cached(_events);
}
platform::Vector3D* PlayerEntityWrapper::position() {
    return cachedPosition(_position);
}
PlayerConfig* PlayerEntityWrapper::config() {
    return cached(_config);
}
ScoreConfig* PlayerEntityWrapper::scoreConfig() {
    return cached(_scoreConfig);
}

}  // namespace lobwick::engine
