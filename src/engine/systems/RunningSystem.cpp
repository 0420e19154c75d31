/*
 * Moves each unpaused runner one step per tick along the straight line to his target. The step is
 * worked out first, its direction picks the animation label, and only then is the position
 * advanced, stopped at the target and held inside the bounds.
 */
#include "engine/systems/RunningSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/display/AnimationNames.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

void RunningSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<RunningNode>();
}

void RunningSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void RunningSystem::update(double time) {
    if (!_nodes) return;
    for (RunningNode& node : *_nodes) {
        if (node.pause->paused) continue;
        platform::Vector3D& at = node.position->point;
        const platform::Vector3D& target = node.runner->target;
        const double dx = target.x - at.x;
        const double dy = target.y - at.y;
        const double distanceSquared = dx * dx + dy * dy;
        // Leaving here also keeps the division by `distance` below away from zero.
        if (distanceSquared <= arrivedDistanceSquared) {
            node.animation->label = node.animation->waitLabel;
            continue;
        }
        const double distance = std::sqrt(distanceSquared);
        const double speed = node.skills->runSpeed * time;
        const double stepX = dx / distance * speed;
        const double stepY = dy / distance * speed;

        // Seen from the player's own end: his left and right, back and forward.
        const int side = node.player->courtSide;
        // A negative `courtSide` flips both axes, so the same court direction gives opposite
        // labels at the two ends. The label follows the larger component; a tie counts as forward
        // or backward.
        const double mx = stepX * side;
        const double my = stepY * side;
        if (std::abs(mx) > std::abs(my))
            node.animation->label = mx > 0 ? AnimationNames::runLeft : AnimationNames::runRight;
        else
            node.animation->label = my > 0 ? AnimationNames::runBackward : AnimationNames::runForward;

        at.x += stepX;
        at.y += stepY;
        // Carried past the target: stop on it.
        if (stepX * (target.x - at.x) + stepY * (target.y - at.y) < 0) {
            // The test above is a dot product of the step and what remains: from 0 to a target at
            // 1 with a step of 1.5, the rest is -0.5 and the product negative.
            at.x = target.x;
            at.y = target.y;
        }
        const platform::Rectangle& bounds = node.player->bounds;
        // Clamped last, so a target outside the bounds leaves him at the edge. std::clamp needs
        // left <= right and top <= bottom.
        at.x = std::clamp(at.x, bounds.left(), bounds.right());
        at.y = std::clamp(at.y, bounds.top(), bounds.bottom());
    }
}

}  // namespace lobwick::engine
