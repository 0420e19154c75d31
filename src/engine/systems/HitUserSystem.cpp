/*
 * Tries the player's pending action against the user's control, then lets this tick's events arm
 * the next one, which is first tried a tick later. A serve press swings at once, while a rally
 * press is remembered and the swing starts when the ball comes close. The swipe is read only at
 * contact.
 */
#include "engine/systems/HitUserSystem.h"

#include <cmath>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

bool HitUserSystem::isDropShot(const platform::Point& swipe, int courtSide, bool serving) {
    // On side 1 a swipe of (10, 6) is a drop shot since 6 exceeds 5, but (10, 4) is not. An empty
    // swipe fails both strict comparisons.
    return !serving && std::abs(swipe.y) > 0.5 * std::abs(swipe.x) && swipe.y * courtSide > 0;
}

void HitUserSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<HitUserNode>();
}

void HitUserSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void HitUserSystem::update(double time) {
    if (!_nodes) return;
    for (HitUserNode& node : *_nodes)
        updateNode(node, time);
}

void HitUserSystem::updateNode(HitUserNode& node, double time) {
    if (node.pause->paused) return;
    PlayerEvents& events = *node.events;
    HitUser& hit = *node.hit;
    Hitting& hitting = *node.hitting;
    const Player& player = *node.player;
    events.tossBall = false;
    events.swingRacquet = false;
    if (events.pointWon || events.pointLost || events.pointFinished || events.matchWon || events.matchLost) {
        hit.nextAction = none;
        return;
    }
    // May be null: events below still arm actions, but nothing fires until a control is set.
    UserControl* control = _control.get();
    const Ball* ball = player.ball ? player.ball->state() : nullptr;
    const PositionInFive* ahead = player.ball ? player.ball->positionInFive() : nullptr;

    if (control && ball && ahead) {
        if (hit.nextAction == tossBall && control->tossBall()) {
            events.tossBall = true;
            hit.nextAction = none;
        }
        if (hit.nextAction == swingAtServe && control->isHit()) {
            // HitSystem judges forward timing from this value, so the moment of the press counts,
            // not the moment of contact.
            hitting.hitTimingY = ahead->point.y;
            events.swingRacquet = true;
            hit.nextAction = none;
        }
        // The hitting flag keeps the first press; pressing again does not move the timing.
        if (hit.nextAction == swingRacquet && !hitting.hitting && control->isHit()) {
            hitting.hitTimingY = ahead->point.y;
            hitting.hitting = true;
        }
        if (hit.nextAction == swingRacquet && hitting.hitting) {
            // Never at a serve before its bounce; else once the ball, a swing ahead, is within a
            // foot of the player's line, half a tick of travel allowed for.
            const Player* opponent = player.opponent ? player.opponent->state() : nullptr;
            const bool serveInFlight = opponent && opponent->isServing && ball->bounces == 0;
            const int side = player.courtSide;
            const double distance = (node.position->point.y - ahead->point.y) * side;
            // At 60 feet per second towards the player and a tick of 0.02 the margin is 0.6, so
            // the swing starts inside 1.6 feet. A ball already past the player gives a negative
            // distance and still triggers it.
            const double margin = ball->velocity.y * time * side * 0.5;
            if (!serveInFlight && distance < 1 + margin) {
                stopRunning(*node.entity);
                events.swingRacquet = true;
                hitting.hitting = false;
                hit.nextAction = none;
            }
        }
    }
    if (events.startServe) {
        hit.nextAction = tossBall;
        // A press made before the serve does not toss.
        if (control) control->reset();
    }
    // Read after startServe and before setRunTargetHitting, so the later event decides if several
    // are up.
    if (events.releaseBall) {
        hit.nextAction = swingAtServe;
        if (control) control->ballIsHittable();
    }
    if (events.setRunTargetHitting) {
        hit.nextAction = swingRacquet;
        if (control) control->ballIsHittable();
    }
    // Must run before HitSystem handles the same event, or the shot would use the previous aim.
    // The swipe is taken over before reset() readies the control for the next ball.
    if (events.hitBall && control) {
        const platform::Point& swipe = control->swipeDirection();
        hitting.swipeDirection = {swipe.x, swipe.y};
        hitting.dropShot = isDropShot(hitting.swipeDirection, player.courtSide, player.isServing);
        control->reset();
    }
}

}  // namespace lobwick::engine
