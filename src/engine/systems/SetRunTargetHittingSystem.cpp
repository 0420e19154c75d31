/*
 * Plans where a player meets the ball and in which pose he waits for it. plan() first fills the
 * shared ball model through getBallBounces, then works out a smash, a forehand and a backhand
 * against it, and hands the best of them to setRunTarget. For each stroke the times at which the
 * player can reach the ball are found on the ground, and the height of the ball then decides among
 * them. The model holds one ball at a time and is overwritten for each player planned, so the
 * timing and height methods are valid only after getBallBounces has returned true. Times count in
 * seconds from the moment of planning.
 */
#include "engine/systems/SetRunTargetHittingSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/components/ball/Ball.h"
#include "engine/components/player/Running.h"
#include "engine/config/AIConfig.h"
#include "engine/config/GameConfig.h"
#include "engine/display/AnimationNames.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

using platform::Vector3D;

// Positive, and subtracted from upward speeds in the formulas below.
constexpr double g = GameConfig::gravity;
constexpr double swingTime = GameConfig::racquetSwingTime;

Vector3D ground(const Vector3D& v) {
    return {v.x, v.y, 0};
}

double groundDistance(const Vector3D& a, const Vector3D& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool finite(double v) {
    return std::isfinite(v);
}

}  // namespace

// The height limits are absolute, not relative to the sweet spot: a spot at height 3 with a reach
// of 2 would accept balls from 1 to 5.
SetRunTargetHittingSystem::ShotPlan::ShotPlan(const Vector3D& spot, double maximumReach, std::string label)
    : sweetSpot(spot),
      sweetSpotOffset(ground(spot)),
      absMinHeight(spot.z - maximumReach),
      absMaxHeight(spot.z + maximumReach),
      waitLabel(std::move(label)) {}

bool SetRunTargetHittingSystem::ShotPlan::isSmash() const {
    // The pose label is the only mark of a smash, so the label given in plan() and the one tested
    // here must stay the same.
    return waitLabel == AnimationNames::prepareSmash;
}

void SetRunTargetHittingSystem::ShotPlan::playerStartPoint(const Vector3D& feet, int courtSide, int hand) {
    // The offset is subtracted here and added back in setRunTarget, so the run from playerStart to
    // ballTarget equals the run of the feet. With feet at x 10 and an offset of 2, the start is 8;
    // a ball at 5 gives a target of 7, and both runs are -3. The hand mirrors x alone.
    playerStart = {feet.x - sweetSpotOffset.x * courtSide * hand, feet.y - sweetSpotOffset.y * courtSide, 0};
}

void SetRunTargetHittingSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<StateTransitionNode>();
}

void SetRunTargetHittingSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void SetRunTargetHittingSystem::update(double) {
    if (!_nodes) return;
    for (StateTransitionNode& node : *_nodes)
        if (node.events->setRunTargetHitting || node.events->resetRunTargetHitting) plan(node);
}

// Needs a ball with both a state and a position. On an early return the run target and pose stay
// as they are.
void SetRunTargetHittingSystem::plan(StateTransitionNode& node) {
    Player& player = *node.player;
    if (!player.ball) return;
    const Ball* ball = player.ball->state();
    const Vector3D* at = player.ball->position();
    if (!ball || !at) return;
    // An unplannable ball leaves the player's run and pose as they were.
    if (!getBallBounces(*at, ball->velocity, ball->bounciness, ball->friction, ball->backSpin)) return;

    const Player* opponent = player.opponent ? player.opponent->state() : nullptr;
    const bool opponentServing = opponent && opponent->isServing;
    const double reach = node.racquet->maximumReach;
    // The order is fixed, because selectShot reads index 1 as the forehand and index 2 as the
    // backhand.
    std::array<ShotPlan, 3> plans{
        ShotPlan(GameConfig::smashSweetSpot, reach, AnimationNames::prepareSmash),
        ShotPlan(GameConfig::forehandSweetSpot, reach, AnimationNames::prepareForehand),
        ShotPlan(GameConfig::backhandSweetSpot, reach, AnimationNames::prepareBackhand)};
    const int hand = player.leftHanded ? -1 : 1;
    for (ShotPlan& p : plans)
        planShot(p, node.position->point, player.courtSide, hand, node.skills->runSpeed, opponentServing);
    setRunTarget(node, selectShot(plans));
}

bool SetRunTargetHittingSystem::getBallBounces(const Vector3D& position, const Vector3D& velocity,
                                               double bounciness, double friction, double backSpin) {
    BallModel& m = _ball;
    m = BallModel{};
    m.start = position;
    m.velocity = velocity;
    const Vector3D& B = position;
    const Vector3D& V = velocity;
    // This is the later root of z + Vz t - g t^2 / 2 = 0. If g were 10, a ball at height 15
    // falling at 10 would land at (-10 + 20) / 10 = 1. A negative value under the root gives a
    // NaN, which the final check rejects.
    m.t1 = (V.z + std::sqrt(V.z * V.z + 2 * g * B.z)) / g;
    const double keep = friction * backSpin;
    // g t1 - Vz is the speed of the fall at the bounce, turned upward and scaled by the
    // bounciness. The ground speed is scaled on both axes alike, so the direction does not change.
    m.after = {V.x * keep, V.y * keep, (g * m.t1 - V.z) * bounciness};
    m.t2 = m.t1 + 2 * m.after.z / g;
    m.ground1 = ground(B);
    m.track1 = ground(V);
    m.track2 = ground(m.after);
    // Chosen so that both tracks meet at t1. A ball starting at 0 with speed 10 lands at 20 when
    // t1 is 2; if it then keeps a speed of 5, ground2 is 10, and 10 + 5 * 2 is 20 again.
    m.ground2 = m.ground1 + (m.track1 - m.track2) * m.t1;
    // A ball moving straight across never reaches the net line.
    m.tn = V.y != 0 ? (netLineY - B.y) / V.y : undefined;
    return finite(m.t1) && finite(m.t2) && finite(m.tn) && finite(m.after.x) && finite(m.after.y);
}

// Fills in one stroke's plan. ballTime stays undefined until a finite contact time is found, and
// that is how planned() tells a usable stroke from the others.
void SetRunTargetHittingSystem::planShot(ShotPlan& plan, const Vector3D& feet, int courtSide, int hand,
                                         double runSpeed, bool opponentServing) const {
    plan.playerStartPoint(feet, courtSide, hand);
    plan.ballTime = undefined;
    // The return of a serve is never a smash.
    if (plan.isSmash() && opponentServing) return;
    // With a window of reachable times the height of the ball decides. Without one, the time that
    // asks for the least running speed is taken, and timeDifference may then come out negative.
    const Range window = getMinAndMaxInterceptTime(plan, runSpeed);
    const double t = window.defined() ? getBestTimeBetween(window.min, window.max, plan.sweetSpot.z)
                                      : getLazyInterceptTime(plan);
    if (!finite(t)) return;
    plan.ballTime = t;
    plan.ballTarget = getGroundPointAtTime(t);
    // A player who cannot run is never in time, rather than a 0/0.
    const double distance = groundDistance(plan.ballTarget, plan.playerStart);
    plan.playerTime =
        swingTime + (runSpeed > 0 ? distance / runSpeed : std::numeric_limits<double>::infinity());
    plan.timeDifference = plan.ballTime - plan.playerTime;
    plan.ballHeight = getHeightAtTime(t);
    plan.heightFromSweetSpot = std::abs(plan.sweetSpot.z - plan.ballHeight);
    plan.heightInMaxRange = plan.absMinHeight <= plan.ballHeight && plan.ballHeight <= plan.absMaxHeight;
}

// Finds the times at which a runner who gives up swingTime can just reach a ball on a straight
// track. Leaving the swing out, a ball 20 away coming straight on at 10 against a runner at 5
// gives a = -75, b = -200 and c = 400, so the window runs from 1.33 to 4.
SetRunTargetHittingSystem::Range SetRunTargetHittingSystem::getMinAndMax(const Vector3D& offset,
                                                                         const Vector3D& track,
                                                                         double runSpeed) {
    // |offset + track t| = runSpeed (t - swingTime), squared: a t^2 - 2 b t - c = 0.
    const double r2 = runSpeed * runSpeed;
    const double a = r2 - track.lengthSquared();
    const double b = offset.dot(track) + r2 * swingTime;
    const double c = offset.lengthSquared() - r2 * swingTime * swingTime;
    Range range;
    // At equal speeds the squared terms cancel and one root remains. The window then opens at that
    // root and is ended at three times its value.
    if (a == 0) {
        if (b == 0) return range;
        const double t = -c / (2 * b);
        if (t < 0) return range;
        range.min = t;
        range.max = 3 * t;
        return range;
    }
    const double d = b * b + a * c;
    // No real root means that the runner's circle never touches the track.
    if (d < 0) return range;
    const double root = std::sqrt(d);
    const double first = (b + root) / a;
    const double second = (b - root) / a;
    if (first < 0 || second < 0) return range;
    // The sign of a depends on which of the two is faster, so either root can be the earlier one.
    range.min = std::min(first, second);
    range.max = std::max(first, second);
    return range;
}

SetRunTargetHittingSystem::Range SetRunTargetHittingSystem::getMinAndMaxInterceptTime(const ShotPlan& plan,
                                                                                      double runSpeed) const {
    const BallModel& m = _ball;
    // Each track is solved as if the ball stayed on it for all time. A result counts for its own
    // side of the bounce at t1, so the earliest contact comes from the first track only if it lies
    // before t1.
    const Range one = getMinAndMax(m.ground1 - plan.playerStart, m.track1, runSpeed);
    const Range two = getMinAndMax(m.ground2 - plan.playerStart, m.track2, runSpeed);
    Range range;
    if (!one.defined() && !two.defined()) return range;
    if (!two.defined()) {
        range = one;
    } else if (!one.defined()) {
        range = two;
    } else {
        range.min = one.min < m.t1 ? one.min : two.min;
        range.max = two.max > m.t2 ? two.max : one.max;
    }
    // Never after the second bounce, never before the ball has passed the net line.
    for (double* end : {&range.min, &range.max}) {
        if (*end > m.t2) *end = m.t2;
        // A ball that has passed the line and moves away from it has a negative tn, which changes
        // nothing here.
        if (*end < m.tn) *end = m.tn;
    }
    return range;
}

// Gives the time at which the slowest possible runner meets the ball. At that speed the two roots
// of getMinAndMax fall together at b / a, which is the last line here. Without swing time, an
// offset of (3, 4) and a track of (0, -5) give k = 225 / 25 = 9, a speed of 3, and t = -20 / (9 -
// 25) = 1.25.
double SetRunTargetHittingSystem::getLazy(const Vector3D& offset, const Vector3D& track) {
    // k is the square of the least constant speed that still meets the ball.
    const double u2 = track.lengthSquared();
    const double ru = offset.dot(track);
    const double reach = (offset + track * swingTime).lengthSquared();
    const double k = (u2 * offset.lengthSquared() - ru * ru) / reach;
    if (k == u2) return (swingTime * swingTime * k - offset.lengthSquared()) / (2 * (ru + swingTime * k));
    return (ru + swingTime * k) / (k - u2);
}

double SetRunTargetHittingSystem::getLazyInterceptTime(const ShotPlan& plan) const {
    const BallModel& m = _ball;
    const double one = getLazy(m.ground1 - plan.playerStart, m.track1);
    if (one <= m.t1) return one;
    const double two = getLazy(m.ground2 - plan.playerStart, m.track2);
    if (two <= m.t2) return two;
    // Neither track gave a time within its limit, so the middle of the flight between the bounces
    // is used. A NaN also ends here, as it fails both comparisons.
    return (m.t1 + m.t2) / 2;
}

double SetRunTargetHittingSystem::getBestTimeBetween(double from, double to, double sweetHeight) const {
    const double t1 = _ball.t1;
    // The height follows a different arc on each side of the bounce, so a window across t1 is
    // split there and each part is searched alone.
    if (from < t1 && t1 < to) {
        // A ball played after its bounce is preferred.
        const double after = getBestTimeBetweenWithNoBounce(t1, to, sweetHeight);
        const double afterMiss = std::abs(getHeightAtTime(after) - sweetHeight);
        if (afterMiss <= 0.1) return after;
        const double before = getBestTimeBetweenWithNoBounce(from, t1, sweetHeight);
        const double beforeMiss = std::abs(getHeightAtTime(before) - sweetHeight);
        // Past the 0.1 limit the smaller miss wins and a tie goes to the later contact. Misses of
        // 0.5 after and 0.3 before the bounce choose the earlier contact.
        return beforeMiss < afterMiss ? before : after;
    }
    return getBestTimeBetweenWithNoBounce(from, to, sweetHeight);
}

// Both ends must lie on the same arc, since the height and vertical speed at `from` are carried
// through the whole span.
double SetRunTargetHittingSystem::getBestTimeBetweenWithNoBounce(double from, double to,
                                                                 double sweetHeight) const {
    const double ha = getHeightAtTime(from);
    const double hb = getHeightAtTime(to);
    const double u = getVerticalSpeedAtTime(from);
    // Between two points of an arc the ball is never lower than the lower of them, so that end is
    // the nearest to the sweet spot.
    if (ha > sweetHeight && hb > sweetHeight) return ha < hb ? from : to;
    // The square of the vertical speed at the sweet spot's height. It is negative when the arc
    // does not get that high.
    const double e = u * u - 2 * g * (sweetHeight - ha);
    if (ha < sweetHeight && hb < sweetHeight) {
        // With both ends too low the peak may still be high enough. If it is not, it is the
        // closest the ball comes; if it is, the crossing on the way up is taken.
        const double top = getSimpleMaxHeightTimeBetween(from, to);
        if (getHeightAtTime(top) <= sweetHeight) return top;
        return e < 0 ? from : from + (u - std::sqrt(e)) / g;
    }
    // The ball crosses the sweet spot's height on this arc.
    if (e < 0) return from;
    const double early = from + (u - std::sqrt(e)) / g;
    // A crossing before `from` lies in the past, so the one on the way down is used. If g were 10,
    // a ball at 20 falling at 10 with a sweet spot at 5 gives -3 and then 1.
    return early < from ? from + (u + std::sqrt(e)) / g : early;
}

double SetRunTargetHittingSystem::getSimpleMaxHeightTimeBetween(double from, double to) const {
    // A ball already falling gives `from`, and a peak beyond the span gives `to`. The inner max
    // keeps the limits in order, as std::clamp requires.
    return std::clamp(from + getVerticalSpeedAtTime(from) / g, from, std::max(from, to));
}

double SetRunTargetHittingSystem::getHeightAtTime(double t) const {
    const BallModel& m = _ball;
    if (t <= m.t1) return m.start.z + m.velocity.z * t - g * t * t / 2;
    const double s = t - m.t1;
    return m.after.z * s - g * s * s / 2;
}

double SetRunTargetHittingSystem::getVerticalSpeedAtTime(double t) const {
    const BallModel& m = _ball;
    // The comparison is strict on purpose of the split at t1: a search starting exactly there
    // needs the upward speed after the bounce, while the height at t1 is the same ground level on
    // either arc.
    if (t < m.t1) return m.velocity.z - g * t;
    return m.after.z - g * (t - m.t1);
}

Vector3D SetRunTargetHittingSystem::getGroundPointAtTime(double t) const {
    const BallModel& m = _ball;
    if (t <= m.t1) return m.ground1 + m.track1 * t;
    // ground2 is already carried back to time 0, so t is used whole here, unlike in
    // getHeightAtTime, which counts from the bounce.
    return m.ground2 + m.track2 * t;
}

// Ranks by reachable height, then by time if either stroke is more than 0.01 late, then by
// closeness to the sweet spot if the misses differ by more than 0.1, and last by spare time.
// Misses of 0.35 and 0.3 thus leave it to the spare time. The result refers into `plans` and must
// not outlive it. With nothing planned it is the smash, which setRunTarget turns down.
const SetRunTargetHittingSystem::ShotPlan& SetRunTargetHittingSystem::selectShot(
    const std::array<ShotPlan, 3>& plans) {
    const ShotPlan* best = &plans[0];
    for (std::size_t i = 1; i < plans.size(); ++i) {
        const ShotPlan& c = plans[i];
        if (!c.planned()) continue;
        if (!best->planned()) {
            best = &c;
        } else if (best->heightInMaxRange != c.heightInMaxRange) {
            if (c.heightInMaxRange) best = &c;
        } else if (best->timeDifference < -0.01 || c.timeDifference < -0.01) {
            if (c.timeDifference > best->timeDifference) best = &c;
        } else if (std::abs(best->heightFromSweetSpot - c.heightFromSweetSpot) > 0.1) {
            if (c.heightFromSweetSpot < best->heightFromSweetSpot) best = &c;
        } else if (c.timeDifference > best->timeDifference) {
            best = &c;
        }
    }
    // The other side's start may lie nearer the ball: then that side it is.
    const ShotPlan& forehand = plans[1];
    const ShotPlan& backhand = plans[2];
    // Both starts are measured to the chosen stroke's own contact point, and a tie keeps the
    // choice. A smash is not exchanged.
    if (best == &forehand && groundDistance(backhand.playerStart, forehand.ballTarget) <
                                 groundDistance(forehand.playerStart, forehand.ballTarget))
        return backhand;
    if (best == &backhand && groundDistance(forehand.playerStart, backhand.ballTarget) <
                                 groundDistance(backhand.playerStart, backhand.ballTarget))
        return forehand;
    return *best;
}

bool SetRunTargetHittingSystem::setRunTarget(StateTransitionNode& node, const ShotPlan& plan) {
    if (!plan.planned()) return false;
    const Player& player = *node.player;
    const int side = player.courtSide;
    const int hand = player.leftHanded ? -1 : 1;
    Vector3D target{plan.ballTarget.x + plan.sweetSpotOffset.x * side * hand,
                    plan.ballTarget.y + plan.sweetSpotOffset.y * side, 0};
    // Keeps the far player 8 ft off the net; the near one is held by his bounds instead.
    const double netLimit = AIConfig::netPositionY - AIConfig::netPositionVariation;
    if (target.y * side < netLimit * side) target.y = netLimit;
    const platform::Rectangle& bounds = player.bounds;
    target.x = std::clamp(target.x, bounds.left(), bounds.right());
    target.y = std::clamp(target.y, bounds.top(), bounds.bottom());
    // A target that is not a number would stall the player for the rest of the point.
    if (!finite(target.x) || !finite(target.y)) return false;
    // The pose and the target are written after the last check, so a plan that is turned down
    // changes neither.
    node.animation->waitLabel = plan.waitLabel;
    runningOf(*node.entity).target = target;
    return true;
}

}  // namespace lobwick::engine
