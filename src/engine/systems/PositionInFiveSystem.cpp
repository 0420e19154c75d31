/*
 * The ball's flight is solved in closed form for one look-ahead time: first as free flight and, if
 * that ends below the ground, again as a fall, a bounce and a second flight. Intermediate results
 * live in members that each prediction overwrites, and only a finite result reaches the component.
 */
#include "engine/systems/PositionInFiveSystem.h"

#include <cmath>

#include "engine/config/GameConfig.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

bool finite(const platform::Vector3D& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

PositionInFiveSystem::PositionInFiveSystem() : _lookAhead(GameConfig::racquetSwingTime) {}

void PositionInFiveSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<PositionInFiveNode>();
}

void PositionInFiveSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void PositionInFiveSystem::update(double) {
    if (!_nodes) return;
    for (PositionInFiveNode& node : *_nodes)
        if (!node.pause->paused) predict(node);
}

void PositionInFiveSystem::predict(PositionInFiveNode& node) {
    constexpr double g = GameConfig::gravity;
    const double t = _lookAhead;
    const platform::Vector3D& p = node.position->point;
    const platform::Vector3D& v = node.motion->velocity;

    _velocity = {v.x, v.y, v.z - g * t};
    // Under constant acceleration the mean of the first and last velocity, times the duration, is
    // the exact displacement.
    _point = p + (v + _velocity) * (t / 2);

    if (_point.z < 0) {
        // No root means the ball never comes down to the ground; the free flight stands then.
        const double radicand = v.z * v.z + 2 * g * p.z;
        const double tb = radicand >= 0 ? (v.z + std::sqrt(radicand)) / g : t;
        if (tb < t) {
            const Ball& ball = *node.motion;
            _bounceVelocity = {v.x, v.y, v.z - g * tb};
            _atBounce = p + (v + _bounceVelocity) * (tb / 2);
            // Friction and spin scale the horizontal speed alone; the vertical speed turns upward
            // and is scaled by the bounciness.
            const double keep = ball.friction * ball.backSpin;
            _afterBounce = {_bounceVelocity.x * keep, _bounceVelocity.y * keep,
                            std::abs(_bounceVelocity.z) * ball.bounciness};
            const double r = t - tb;
            _velocity = {_afterBounce.x, _afterBounce.y, _afterBounce.z - g * r};
            _point = _atBounce + (_afterBounce + _velocity) * (r / 2);
        }
    }

    // A ball in a broken state keeps its last prediction rather than spreading NaNs to the players.
    if (!finite(_point) || !finite(_velocity)) return;
    node.positionInFive->point = _point;
    node.positionInFive->velocity = _velocity;
}

}  // namespace lobwick::engine
