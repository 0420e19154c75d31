/*
 * Runs a small decision cycle per player. A pending action is tried first, and the events that arm
 * the next one are read at the end of the tick, so a freshly armed action is first tried on the
 * following tick. Tosses wait on a countdown, while swings compare the ball's predicted state with
 * a distance or height drawn from the player's timing skill. At contact the aim is written into
 * the player's Hitting, where HitSystem picks it up.
 */
#include "engine/systems/HitAiSystem.h"

#include <cmath>
#include <numbers>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/config/AIConfig.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameSize.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "engine/utils/weightedRandom.h"
#include "platform/ecs/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

namespace {

// 0 for a perfectly timed draw, up to 1; crowds towards 0 as the timing accuracy grows.
double timingSpread(platform::RandomSource& random, int timingAccuracy) {
    // Twice the distance from the middle: a draw of 0.5 gives 0, 0.3 gives 0.4, and 0 or 1 gives
    // 1.
    return 2 * std::abs(weightedRandom(random, timingAccuracy) - 0.5);
}

}  // namespace

double HitAiSystem::drawServeHeight(platform::RandomSource& random, int timingAccuracy) {
    // A spread of 0 gives the maximum height and 1 the minimum, so accurate timing strikes the
    // toss near the top of the range.
    const double m = timingSpread(random, timingAccuracy);
    return GameConfig::aiServeMaximumHeight -
           (GameConfig::aiServeMaximumHeight - GameConfig::aiServeMinimumHeight) * m;
}

double HitAiSystem::drawCommitDistance(platform::RandomSource& random, int timingAccuracy,
                                       double maximumWindow) {
    // A spread of 0 commits at the minimum window, and 1 as early as the forehand sweet spot plus
    // the racquet's whole window. The stroke is not consulted, so backhands use the same range.
    const double m = timingSpread(random, timingAccuracy);
    return (GameConfig::forehandSweetSpot.y + maximumWindow - GameConfig::aiMinimumWindow) * m +
           GameConfig::aiMinimumWindow;
}

void HitAiSystem::addToEngine(platform::ecs::Engine& engine) {
    if (!_userSide) _nodes = &engine.getNodeList<HitAiNode>();
}

void HitAiSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void HitAiSystem::update(double time) {
    if (_nodes)
        for (HitAiNode& node : *_nodes)
            updateNode(node, time);
}

void HitAiSystem::updateNode(HitAiNode& node, double time) {
    if (node.pause->paused) return;
    PlayerEvents& events = *node.events;
    HitAi& hit = *node.hit;
    Hitting& hitting = *node.hitting;
    const Player& player = *node.player;
    // Both requests last one unpaused tick. A paused player returns above, so his flags keep their
    // values until play resumes.
    events.tossBall = false;
    events.swingRacquet = false;
    // Returning here also skips the arming events below, so nothing new is armed while a result
    // flag is up.
    if (events.pointWon || events.pointLost || events.pointFinished || events.matchWon || events.matchLost) {
        hit.nextAction = none;
        return;
    }
    Ball* ball = player.ball ? player.ball->state() : nullptr;
    const PositionInFive* ahead = player.ball ? player.ball->positionInFive() : nullptr;
    const int side = player.courtSide;

    // The countdown needs no ball; the swings below wait until both the ball and its prediction
    // exist.
    if (hit.nextAction == tossBall) {
        hit.timeRemaining -= time;
        if (platform::ticks::ranOut(hit.timeRemaining)) {
            events.tossBall = true;
            hit.nextAction = none;
        }
    }
    if (ball && ahead) {
        if (hit.nextAction == swingAtServe) {
            // NaN marks a height not drawn yet. One draw then serves the whole toss, since a new
            // one each tick would make the target jump about.
            if (std::isnan(hit.hitOffset))
                hit.hitOffset = drawServeHeight(_random, node.skills->timingAccuracy);
            // Falling, and at or below the chosen height with half a tick of fall allowed for.
            const double vz = ahead->velocity.z;
            // vz is negative here, so the allowance raises the threshold: height 9, vz -10 and a
            // tick of 0.04 start the swing at 9.2.
            if (!hitting.hitting && vz <= 0 && ahead->point.z <= hit.hitOffset - vz * time * 0.5) {
                hitting.hitTimingY = ahead->point.y;
                events.swingRacquet = true;
                hit.nextAction = none;
            }
        }
        if (hit.nextAction == swingRacquet) {
            if (std::isnan(hit.hitOffset))
                hit.hitOffset =
                    drawCommitDistance(_random, node.skills->timingAccuracy, node.racquet->maximumWindow);
            // Multiplying by the side makes both ends alike: a player at 39 on side 1 with the
            // ball at 30, or at -39 on side -1 with the ball at -30, gets 9.
            const double forward = (node.position->point.y - ahead->point.y) * side;
            const double approach = ball->velocity.y * side;
            if (!hitting.hitting) {
                const bool coming = forward >= AIConfig::ballBehindYou && approach >= 0;
                if (coming && forward <= hit.hitOffset + ahead->velocity.y * time * side * 0.5) {
                    hitting.hitTimingY = ahead->point.y;
                    hitting.hitting = true;
                }
            }
            if (hitting.hitting) {
                // A serve is never returned on the volley.
                const Player* opponent = player.opponent ? player.opponent->state() : nullptr;
                // While the serve is in the air hitting.hitting stays set, so the swing is tried
                // again each tick until the bounce.
                const bool serveInFlight = opponent && opponent->isServing && ball->bounces == 0;
                if (!serveInFlight && forward < 1 + ball->velocity.y * time * side * 0.5) {
                    stopRunning(*node.entity);
                    events.swingRacquet = true;
                    hitting.hitting = false;
                    hit.nextAction = none;
                }
            }
        }
    }
    // If several of these events are up together the last one read wins, because each overwrites
    // nextAction.
    if (events.startServe) {
        hit.timeRemaining = 1 + 2 * _random.next();
        hit.nextAction = tossBall;
    }
    if (events.releaseBall) {
        hit.nextAction = swingAtServe;
        hit.hitOffset = HitAi{}.hitOffset;
    }
    if (events.setRunTargetHitting) {
        hit.nextAction = swingRacquet;
        hit.hitOffset = HitAi{}.hitOffset;
    }
    // HitSystem reads the direction and the drop-shot flag when it handles the same event, so they
    // must be written before it runs.
    if (events.hitBall) aim(node);
}

void HitAiSystem::aim(HitAiNode& node) {
    const Player& player = *node.player;
    Hitting& hitting = *node.hitting;
    const int side = player.courtSide;
    double angle = 0;
    bool dropAllowed = false;
    if (_random.next() < node.skills->shotPlacement) {
        // The cast drops the fraction: a product of 4 gives 2.5 and so 2 draws.
        const int count = static_cast<int>((node.skills->accuracy * node.racquet->accuracyFactor + 1) / 2);
        const double spread = 2 * (weightedRandom(_random, count) - 0.5);
        double a = 0;
        if (player.isServing) {
            // Either end of the service box, slightly towards its back.
            a = 0.05 * -side;
            // Angles are in half turns, so 1 - a flips x and keeps y: on side 1, -9 degrees
            // becomes 189.
            if (_random.next() < 0.5) a = 1 - a;
            a += 0.5 * spread;
        } else {
            // Deep and diagonal, or short; away from the opponent.
            a = 0.25 * -side;
            // More than 3 feet inside the baseline the short ball comes half the time, otherwise 8
            // times in 100. Negating a turns the aim back towards the player's own side.
            const bool inside = node.position->point.y * side < GameSize::courtLengthHalf - 3;
            if (_random.next() < (inside ? 0.5 : 0.08)) a = -a;
            const platform::Vector3D* opponent = player.opponent ? player.opponent->position() : nullptr;
            if (opponent && opponent->x > 0) a = 1 - a;
            a += 0.25 * spread;
            dropAllowed = true;
        }
        angle = a * std::numbers::pi;
    } else {
        angle = _random.next() * 2 * std::numbers::pi;
    }
    _aim = {std::cos(angle), std::sin(angle)};
    hitting.swipeDirection = _aim;
    // On side 1, a short aim of 0.25 with spread 0.4 becomes 0.35, or 63 degrees, which is steep
    // enough; a deep aim points the other way and fails the sign test.
    hitting.dropShot =
        dropAllowed && !player.isServing && std::abs(_aim.y) > std::abs(_aim.x) && _aim.y * side > 0;
}

}  // namespace lobwick::engine
