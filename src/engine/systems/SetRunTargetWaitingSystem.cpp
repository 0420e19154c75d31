/*
 * Gives a player who is waiting for the opponent's stroke a place to recover to, either near the
 * net or near the baseline. On each update goesToNet decides between the two for every node
 * flagged setRunTargetWaiting, and update then limits the player's own position to a random box
 * around that base point. A decision to follow a serve in is kept in approachingNet, which later
 * calls read.
 */
#include "engine/systems/SetRunTargetWaitingSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/components/player/HitAi.h"
#include "engine/components/player/Running.h"
#include "engine/config/AIConfig.h"
#include "engine/config/GameSize.h"
#include "engine/display/AnimationNames.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

void SetRunTargetWaitingSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<StateTransitionNode>();
}

void SetRunTargetWaitingSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

bool SetRunTargetWaitingSystem::goesToNet(StateTransitionNode& node) {
    Player& player = *node.player;
    // Multiplying by the side mirrors one end of the court, so the same depth limits serve both
    // players.
    const double depth = node.position->point.y * player.courtSide;
    const double chance = node.skills->netApproachProbability;
    if (depth < AIConfig::atNetY) {
        // The approach is over once he has arrived, so a later trip back from the net is decided
        // afresh.
        player.approachingNet = false;
        return true;
    }
    // An approach already under way goes on without a new draw.
    if (depth < AIConfig::nearNetY) return player.approachingNet || _random.next() < chance;
    // The user's player follows only a serve down the middle in.
    const bool middle = std::abs(node.hitting->target.x) < GameSize::courtWidthHalf / 2;
    if (player.isServing && (node.entity->has<HitAi>() || middle)) {
        double draw = _random.next();
        // A larger draw is less likely to pass. With a factor of 2, a draw of 0.2 would count as
        // 0.4 and fail a chance of 0.3.
        if (player.secondServe) draw *= secondServeApproachDivisor;
        if (draw < chance) {
            player.approachingNet = true;
            return true;
        }
    }
    return false;
}

void SetRunTargetWaitingSystem::update(double) {
    if (!_nodes) return;
    for (StateTransitionNode& node : *_nodes) {
        if (!node.events->setRunTargetWaiting) continue;
        const int side = node.player->courtSide;
        const bool net = goesToNet(node);
        const double baseY = (net ? AIConfig::netPositionY : AIConfig::baselinePositionY) * side;
        const double pull = net ? AIConfig::netPositionVariation : AIConfig::baselinePositionVariation;
        const double ax = pull * _random.next();
        const double ay = pull * _random.next();

        // Between the base point and the player, never past the base point.
        const platform::Vector3D& at = node.position->point;
        const double x = at.x < 0 ? std::max(at.x, -ax) : std::min(at.x, ax);
        // With a base of 40 and a pull of 3, a player at 50 runs to 43, while one at 41 stays
        // where he is.
        const double y = at.y < baseY ? std::max(at.y, baseY - ay) : std::min(at.y, baseY + ay);

        node.animation->waitLabel = AnimationNames::wait;
        runningOf(*node.entity).target = {x, y, 0};
    }
}

}  // namespace lobwick::engine
