#include "engine/systems/BallPhysicsSystem.h"

#include <cmath>
#include <limits>

#include "engine/config/GameConfig.h"
#include "engine/config/GameSize.h"
#include "platform/core/Log.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

constexpr const char* logCategory = "BallPhysicsSystem";
constexpr double never = std::numeric_limits<double>::infinity();

bool finite(const platform::Vector3D& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The exact parabola of constant acceleration; a rolling ball glides on without gravity.
void fly(platform::Vector3D& p, platform::Vector3D& v, bool rolling, double t) {
    const platform::Vector3D before = v;
    if (!rolling) v.z -= GameConfig::gravity * t;
    p += (before + v) * (t / 2);
}

// The later root of the height reaching 0. A ball already below the ground comes out negative: the
// flight goes back to the contact. With no root at all (a ball below the ground that never comes
// up), the contact is now.
double groundTime(const platform::Vector3D& p, const platform::Vector3D& v) {
    const double radicand = v.z * v.z + 2 * GameConfig::gravity * p.z;
    if (radicand < 0) return 0;
    return (v.z + std::sqrt(radicand)) / GameConfig::gravity;
}

}  // namespace

BallPhysicsSystem::BallPhysicsSystem(MessageBus& messageBus) : _bus(messageBus) {}

void BallPhysicsSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<BallPhysicsNode>();
}

void BallPhysicsSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void BallPhysicsSystem::update(double time) {
    if (!_nodes) return;
    for (BallPhysicsNode& node : *_nodes)
        step(node, time);
}

void BallPhysicsSystem::step(BallPhysicsNode& node, double dt) {
    Ball& ball = *node.motion;
    platform::Vector3D& p = node.position->point;
    platform::Vector3D& v = ball.velocity;
    if (node.pause->paused || !ball.active) return;

    if (!finite(p) || !finite(v) || !std::isfinite(dt)) {
        if (!_reportedBadState) {
            platform::log::error(logCategory,
                                 "the ball's position or velocity is not a number; it is left alone");
            _reportedBadState = true;
        }
        return;
    }

    if (ball.runningAlongGround && v.lengthSquared() < rollSpeed * rollSpeed) {
        v = {};
        return;
    }

    _startPosition = p;
    _startVelocity = v;

    // Each event at most once per step, earliest first. A ball that starts the step on the net line
    // was tested when it got there; one that moves within the line never meets the net.
    bool groundDone = false;
    bool netDone = p.y == 0;
    double remaining = dt;
    for (int events = 0; events < 2; ++events) {
        _from = p;
        _fromVelocity = v;
        _to = p;
        platform::Vector3D velocity = v;
        fly(_to, velocity, ball.runningAlongGround, remaining);

        const bool ground = !groundDone && _to.z < 0;
        const bool net = !netDone && _from.y * _to.y <= 0;
        if (!ground && !net) break;

        const double tg = ground ? groundTime(_from, _fromVelocity) : never;
        // The along-court velocity is constant in flight, so the straight-line share is exact.
        const double tn = net ? remaining * _from.y / (_from.y - _to.y) : never;

        if (tn <= tg) {
            fly(p, v, ball.runningAlongGround, tn);
            p.y = 0;
            netDone = true;
            remaining -= tn;
            netTest(node);
        } else {
            fly(p, v, ball.runningAlongGround, tg);
            p.z = 0;
            groundDone = true;
            remaining -= tg;
            bounce(node);
        }
    }
    // A second contact with the ground in the rest of the step is left below the ground; the next
    // step flies back to it, so one bounce is reported per step for the line judge to see.
    fly(p, v, ball.runningAlongGround, remaining);

    walls(node);

    if (!finite(p) || !finite(v)) {
        p = _startPosition;
        v = _startVelocity;
        if (!_reportedBadState) {
            platform::log::error(logCategory, "a step gave no finite position; the ball keeps its last one");
            _reportedBadState = true;
        }
    }
}

void BallPhysicsSystem::bounce(BallPhysicsNode& node) {
    Ball& ball = *node.motion;
    platform::Vector3D& v = ball.velocity;
    ++ball.bounces;
    if (v.z < -bounceSoundSpeed) node.audio->play("Bounce");
    if (std::abs(v.z) < rollSpeed) {
        v.z = 0;
        node.position->point.z = 0;
        ball.runningAlongGround = true;
        ++ball.bounces;
    } else {
        v.z = std::abs(v.z) * ball.bounciness;
    }
    const double keep = ball.friction * ball.backSpin;
    v.x *= keep;
    v.y *= keep;
    ball.backSpin = 1;
    _bus.bounce.dispatch(node.position->point, ball.bounces, ball.inPlay);
}

void BallPhysicsSystem::netTest(BallPhysicsNode& node) {
    const platform::Vector3D& p = node.position->point;
    platform::Vector3D& v = node.motion->velocity;
    const double top = GameSize::netHeight(p.x);
    if (p.z < top) {
        v = {v.x * GameConfig::netBounce.x, v.y * GameConfig::netBounce.y, v.z * GameConfig::netBounce.z};
        _bus.hitNet.dispatch();
    } else if (p.z < top + GameSize::ballRadius) {
        v = {v.x * GameConfig::netOverBounce.x, v.y * GameConfig::netOverBounce.y,
             v.z * GameConfig::netOverBounce.z};
        node.audio->play("HitNet");
        _bus.hitNetAndOver.dispatch();
    }
}

void BallPhysicsSystem::walls(BallPhysicsNode& node) {
    platform::Vector3D& p = node.position->point;
    platform::Vector3D& v = node.motion->velocity;
    constexpr double length = GameSize::fullCourtLengthHalf;
    constexpr double width = GameSize::fullCourtWidthHalf;
    constexpr double keep = -GameConfig::wallBounciness;
    if (p.y > length) {
        p.y = length;
        v.y *= keep;
        _bus.outOfBounds.dispatch();
    }
    if (p.y < -length) {
        p.y = -length;
        v.y *= keep;
        _bus.outOfBounds.dispatch();
    }
    if (p.x > width) {
        p.x = width;
        v.x *= keep;
        _bus.outOfBounds.dispatch();
    }
    if (p.x < -width) {
        p.x = -width;
        v.x *= keep;
        _bus.outOfBounds.dispatch();
    }
}

}  // namespace lobwick::engine
