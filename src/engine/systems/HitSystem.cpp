/*
 * Resolves each raised hitBall event into a miss or a new ball velocity. The ball is placed in the
 * player's own frame, the stroke is named, and then power, accuracy, target and flight are worked
 * out in that order. The steps hand their results on through member fields that the next hit
 * overwrites, so none can be moved ahead of the one that feeds it. A ball out of reach ends the
 * attempt after the power step with a miss message.
 */
#include "engine/systems/HitSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/components/ball/Ball.h"
#include "engine/components/player/Reaction.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameSize.h"
#include "engine/display/AnimationNames.h"
#include "engine/systems/helpers/setHitTarget.h"
#include "engine/systems/helpers/setPerfectHitTarget.h"
#include "engine/utils/weightedRandom.h"
#include "platform/core/Log.h"
#include "platform/ecs/ComponentPool.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

constexpr const char* logCategory = "HitSystem";

bool finite(const platform::Vector3D& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Takes back the event a dropped Reaction stands for, in case it is already raised; other names
// change nothing.
void lower(PlayerEvents& events, const std::string& eventName) {
    if (eventName == Reaction::setRunTargetHitting) events.setRunTargetHitting = false;
    if (eventName == Reaction::setRunTargetWaiting) events.setRunTargetWaiting = false;
}

}  // namespace

HitSystem::HitSystem(MessageBus& messageBus, platform::RandomSource& random)
    : random(random), _bus(messageBus) {}

void HitSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<StateTransitionNode>();
}

void HitSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void HitSystem::update(double) {
    if (!_nodes) return;
    for (StateTransitionNode& node : *_nodes) {
        if (node.pause->paused) continue;
        // Lowered each unpaused tick and raised only by a completed hit, unlike events->hitBall,
        // which merely asks for an attempt.
        node.player->hitBall = false;
        if (node.events->hitBall) attempt(node);
    }
}

void HitSystem::attempt(StateTransitionNode& node) {
    // This swing is dropped silently, without even a miss message.
    if (node.events->outOfBounds) return;

    Player& player = *node.player;
    Ball* ball = player.ball ? player.ball->state() : nullptr;
    platform::Vector3D* ballPosition = player.ball ? player.ball->position() : nullptr;
    if (!ball || !ballPosition) {
        if (!_reportedNoBall) {
            platform::log::error(logCategory, "a player swung with no ball to hit; the swing is ignored");
            _reportedNoBall = true;
        }
        return;
    }

    placeBall(node, *ballPosition, node.hitting->hitTimingY);
    _ballVelocity = ball->velocity;
    classifyStroke(node);
    // An overriding power hook that sets no speed leaves a ceiling of 0, not the previous hit's.
    maxSpeed = 0;

    // On a miss the ball flies on untouched, and there is no sound and no follow-through.
    if (!calculateMaxPower(*node.skills, *node.racquet, *node.hitting, player)) {
        _bus.missBall.dispatch();
        return;
    }
    calculateAccuracy(*node.skills, *node.racquet, *node.hitting);
    calculateHitTarget(player, *node.hitting);

    // Must come before the dispatch, because solving can still clear flaming. The message goes out
    // before the ball's velocity is replaced.
    const bool solved = solveFlight(player, *node.hitting, _velocity);
    _bus.hitBall.dispatch(flaming);
    if (solved) {
        ball->velocity = _velocity;
    } else if (!_reportedBadShot) {
        // Only broken figures (a skill or racquet value that is not a number) get here.
        platform::log::error(logCategory, "a shot solved to no finite velocity; the ball keeps its own");
        _reportedBadShot = true;
    }

    player.hitBall = true;
    // The hitting systems take zero bounces from a serving opponent as a serve still in flight, so
    // the count restarts with each shot.
    ball->bounces = 0;
    node.audio->play("Hit");
    if (player.isServing) player.serveSpeed = ball->velocity.length() * GameSize::speedConverter;
    followThrough(node);
}

void HitSystem::placeBall(const StateTransitionNode& node, const platform::Vector3D& ball, double timingY) {
    _ballPosition = ball;
    // Forward is judged where the ball was heading when the player committed to the swing; across
    // and up at contact.
    const platform::Vector3D& feet = node.position->point;
    // Side 1 faces decreasing y: feet at 39 and a timing y of 36 give (36 - 39) * -1 = 3 feet
    // forward. Flipping x for left-handers lets one set of sweet spots serve both hands.
    const double mirror = -node.player->courtSide;
    _relative = {(ball.x - feet.x) * mirror, (timingY - feet.y) * mirror, ball.z - feet.z};
    if (node.player->leftHanded) _relative.x = -_relative.x;
}

void HitSystem::classifyStroke(const StateTransitionNode& node) {
    const Player& player = *node.player;
    if (player.isServing) {
        stroke = player.secondServe ? secondServe : serve;
        return;
    }
    // A label outside these three keeps the stroke of the last hit. Before any hit that is 0,
    // which the power step treats with forehand figures.
    const std::string& label = node.animation->currentLabel;
    if (label == AnimationNames::smash)
        stroke = smash;
    else if (label == AnimationNames::forehand)
        stroke = forehand;
    else if (label == AnimationNames::backhand)
        stroke = backhand;
}

// Power starts at 1 and is only multiplied down, so a result of exactly 1 means that nothing was
// lost to timing, reach or a second serve.
bool HitSystem::calculateMaxPower(const PlayerConfig& skills, const Racquet& racquet, Hitting& hitting,
                                  Player& player) {
    const bool serving = stroke == serve || stroke == secondServe;
    double baseSpeed = skills.forehandSpeed;
    platform::Vector3D sweetSpot = GameConfig::forehandSweetSpot;
    double optimalReach = racquet.optimalReach;
    double power = 1;
    if (serving) {
        baseSpeed = skills.serveSpeed;
        sweetSpot = GameConfig::serveSweetSpot;
        optimalReach = racquet.serveOptimalReach;
        hitting.dropShot = false;
        // Starting below 1 means a second serve is never perfect or flaming.
        if (stroke == secondServe) power = 0.75;
    } else if (stroke == smash) {
        baseSpeed = skills.smashSpeed;
        sweetSpot = GameConfig::smashSweetSpot;
        hitting.dropShot = false;
    } else if (stroke == backhand) {
        baseSpeed = skills.backhandSpeed;
        sweetSpot = GameConfig::backhandSweetSpot;
    }

    const double reach = racquet.maximumReach;
    const double window = racquet.maximumWindow;
    const double optimalWindow = racquet.optimalWindow;

    // Drawn before the reach tests, so a miss uses up a random number too.
    maxSpeed = baseSpeed * racquet.powerFactor - 10 * random.next();
    const platform::Vector3D d = _relative - sweetSpot;

    // Negative is early, positive late. A serve above the sweet spot is on time.
    if (serving) {
        // Below the sweet spot a rising ball is early and a falling one late: 1 foot low with a
        // reach of 4 gives -0.25 or 0.25.
        double o = d.z <= 0 ? d.z : 0;
        if (_ballVelocity.z < 0) o = -o;
        hitting.hitTimingOffset = o / reach;
    } else {
        // A ball 1.5 feet beyond the sweet spot with a window of 3 gives -0.5, struck early.
        hitting.hitTimingOffset = -d.y / window;
    }

    // The bands stand around the sweet spot's own forward distance although d is measured from it.
    const double yMax = sweetSpot.y + window;
    const double yMin = sweetSpot.y - window;
    const double optimalMax = sweetSpot.y + optimalWindow;
    const double optimalMin = sweetSpot.y - optimalWindow;
    double timing = 1;
    // The two ends differ: too far back is a miss, while too far forward still hits with timing 0.
    // Serves pass through these bands as well. With equal windows the tests leave no ball in the
    // sloping part, so nothing is divided by zero.
    if (d.y < yMin) return false;
    if (d.y > yMax)
        timing = 0;
    else if (d.y > optimalMax)
        timing = (yMax - d.y) / (yMax - optimalMax);
    else if (d.y < optimalMin)
        timing = (yMin - d.y) / (yMin - optimalMin);

    // Reach is judged across and up only, in squares, since forward distance has already been
    // counted as timing.
    const double rho2 = d.x * d.x + d.z * d.z;
    const double reach2 = reach * reach;
    const double optimal2 = optimalReach * optimalReach;
    if (rho2 > reach2) return false;

    // Timing 0.5 gives a factor of 0.8. The reach factor below falls to 0.8 at full reach, so the
    // weakest rally hit keeps 0.6 * 0.8 = 0.48 of its speed.
    if (timing != 1) power *= 0.6 + 0.4 * timing;
    // Not reached when the two reaches are equal: such a ball is already out of reach.
    if (rho2 > optimal2) power *= 0.8 + 0.2 * (reach2 - rho2) / (reach2 - optimal2);

    perfect = flaming = power == 1;
    maxSpeed *= power;

    Ball* ball = player.ball ? player.ball->state() : nullptr;
    // Only flaming is cleared: a well-struck drop shot stays perfect and keeps the perfect target
    // and low clearances. Back spin is written on both paths so that a drop shot's value does not
    // carry over to the next hit.
    if (hitting.dropShot) {
        maxSpeed = std::min(maxSpeed, GameConfig::dropShotSpeed);
        flaming = false;
        if (ball) ball->backSpin = 0.7;
    } else if (ball) {
        ball->backSpin = 1;
    }
    return true;
}

void HitSystem::calculateAccuracy(const PlayerConfig& skills, const Racquet& racquet, Hitting& hitting) {
    // Dividing by the share of the window outside the optimal band makes t equal 1 at that band's
    // edge: window 4 and optimal 1 give 0.75, so an offset of 0.25 yields 0.75 / 0.75. Closer to
    // the centre t exceeds 1.
    double t = std::max(1 - std::abs(hitting.hitTimingOffset), 0.0);
    if (stroke == serve || stroke == secondServe)
        t /= (racquet.maximumReach - racquet.serveOptimalReach) / racquet.maximumReach;
    else
        t /= (racquet.maximumWindow - racquet.optimalWindow) / racquet.maximumWindow;
    // A product of 9 with t 0.5 gives ceil(4) + 1 = 5 draws, and t 0 leaves one. The count stays a
    // double until it is bounded, because casting NaN or infinity to int is undefined.
    const double count = std::ceil((skills.accuracy * racquet.accuracyFactor - 1) * t) + 1;
    // Fewer than one draw has no mean; a racquet with no gap between its bands divides by zero.
    if (!(count >= 1))
        hitAccuracy = 1;
    else if (count > maxHitAccuracy)
        hitAccuracy = maxHitAccuracy;
    else
        hitAccuracy = static_cast<int>(count);
}

void HitSystem::calculateHitTarget(Player& player, Hitting& hitting) {
    if (perfect)
        setPerfectHitTarget(random, player, hitAccuracy, hitting.swipeDirection, hitting);
    else
        setHitTarget(random, player, hitAccuracy, hitting.swipeDirection, hitting);
}

// Only the net clearance is drawn through this hook; the target helpers get the random source
// directly, so an override does not change the aim.
double HitSystem::getWeightedRandom(int count) {
    return weightedRandom(random, count);
}

// Looks first for the flight that passes the net at the drawn clearance and lands on the target.
// If there is none, or it is too fast, the shot is solved again at exactly maxSpeed and the drawn
// clearance no longer counts.
bool HitSystem::solveFlight(const Player& player, Hitting& hitting, platform::Vector3D& velocity) {
    constexpr double g = GameConfig::gravity;
    const platform::Vector3D& from = _ballPosition;
    const platform::Vector3D target = hitting.target;
    const double h0 = from.z;

    const double dx = target.x - from.x;
    const double dy = target.y - from.y;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 0;
    const double uy = length > 0 ? dy / length : 0;

    // The net lies between ball and target only when they are on opposite sides of it. A contact
    // on or beyond the net line has no net to clear and goes straight to the speed ceiling.
    const bool overNet = length > 0 && from.y * target.y < 0;
    double toNet = 0;
    double netHeight = GameSize::netHeightCentre;

    // Averaged draws crowd around 0.5. Folding them makes perfect shots crowd at the low clearance
    // instead: 0.5 becomes 0 and 0.75 becomes 0.5.
    double draw = getWeightedRandom(hitAccuracy);
    if (perfect) draw = 2 * std::abs(draw - 0.5);
    double low = GameConfig::shotHeightOverNetMin;
    double high = GameConfig::shotHeightOverNetMax;
    if (player.isServing) {
        low =
            player.secondServe ? GameConfig::secondServeHeightOverNetMin : GameConfig::serveHeightOverNetMin;
        high =
            player.secondServe ? GameConfig::secondServeHeightOverNetMax : GameConfig::serveHeightOverNetMax;
        if (perfect) low = GameConfig::perfectServeHeightOverNetMin;
    } else if (perfect) {
        low = GameConfig::perfectShotHeightOverNetMin;
    }
    const double clearance = low + draw * (high - low);

    bool flight = false;
    if (overNet) {
        // Similar triangles: from y 39 to y -13 over a length of 52, the net is 39 along, a share
        // of 0.75.
        toNet = length * from.y / (from.y - target.y);
        const double share = toNet / length;
        netHeight = GameSize::netHeight(from.x + ux * toNet);
        const double atNet = netHeight + clearance;
        // Comes from requiring height 0 at time t and atNet at share * t. With h0 3, atNet 5,
        // share 0.5 and g 32 it is 7 / 8, so t is about 0.94. It is not positive when atNet lies
        // on or below the straight line from ball to target, which no falling flight can follow.
        const double tau2 = 2 * (atNet - h0 + h0 * share) / (g * share * (1 - share));
        if (tau2 > 0 && std::isfinite(tau2)) {
            const double t = std::sqrt(tau2);
            const double across = length / t;
            const double up = (g * t * t / 2 - h0) / t;
            velocity = {ux * across, uy * across, up};
            flight = true;
        }
    }

    // The order of the test matters: without a flight, velocity still holds the previous shot.
    if (!flight || velocity.length() > maxSpeed) {
        const double m = maxSpeed;
        const double m2 = m * m;
        // Discriminant of the launch-angle equation for speed m. With g 32, h0 0 and speed 64 it
        // reaches 0 at a length of 128, the farthest such a shot can land.
        const double disc = m2 * m2 - g * (g * length * length - 2 * h0 * m2);
        if (disc < 0) {
            // Out of reach at this speed: struck at the ceiling, and it lands where it lands.
            flaming = false;
            // Keeps the direction of the flight found above and only cuts its speed; without one
            // the ball leaves level.
            if (flight) {
                velocity.normalize();
                velocity *= m;
            } else {
                velocity = {ux * m, uy * m, 0};
            }
            // Time to fall back to height 0: level from 4 feet with g 32 gives sqrt(256) / 32 =
            // 0.5. The clamp covers a contact below the ground, where the root could turn
            // negative.
            const double radicand = std::max(velocity.z * velocity.z + 2 * g * h0, 0.0);
            const double tg = (velocity.z + std::sqrt(radicand)) / g;
            hitting.target = from + velocity * tg;
        } else if (length > 0) {
            const double root = std::sqrt(disc);
            // The smaller root is the flatter of the two angles that land on the target at this
            // speed.
            double angle = std::atan((m2 - root) / (g * length));
            velocity = {ux * m * std::cos(angle), uy * m * std::cos(angle), m * std::sin(angle)};
            if (overNet) {
                // Across speed is constant, so it gives the time at the net and from that the
                // height there. Only the ball's radius is asked for as margin.
                const double tn = toNet / (m * std::cos(angle));
                const double atNet = h0 + m * std::sin(angle) * tn - g * tn * tn / 2;
                if (atNet < netHeight + GameSize::ballRadius) {
                    // A lob over the net, unless it would climb too high.
                    const double steep = std::atan((m2 + root) / (g * length));
                    const double rise = m * std::sin(steep);
                    // The peak is h0 + rise * rise / (2g): 3 feet and a rise of 32 with g 32 make
                    // 19. If that is too high the flat flight stands, even though it does not
                    // clear the net.
                    if (h0 + rise * rise / (2 * g) <= GameConfig::maxAllowedShotHeight) {
                        angle = steep;
                        velocity = {ux * m * std::cos(angle), uy * m * std::cos(angle), m * std::sin(angle)};
                    }
                }
            }
        } else {
            // The target lies under the ball: there is no direction to hit along, so it drops.
            velocity = {};
        }
    }
    // On false the caller leaves the ball's velocity alone, so a NaN does not spread into its
    // motion.
    return finite(velocity);
}

void HitSystem::followThrough(StateTransitionNode& node) {
    platform::ecs::Entity* entity = node.entity;
    if (!entity) return;
    // A Reaction still waiting would compete with the new one, so its event is lowered and it goes
    // back to the pool first. The local pointer keeps it alive after remove, and eventName must be
    // read before dispose takes it.
    if (auto pending = entity->getShared<Reaction>()) {
        lower(*node.events, pending->eventName);
        entity->remove<Reaction>();
        platform::ecs::ComponentPool<Reaction>::dispose(std::move(pending));
    }
    auto reaction = platform::ecs::ComponentPool<Reaction>::get();
    reaction->timeRemaining = node.skills->followThroughTime;
    reaction->eventName = Reaction::setRunTargetWaiting;
    entity->add(reaction);
}

}  // namespace lobwick::engine
