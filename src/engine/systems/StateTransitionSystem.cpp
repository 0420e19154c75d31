/*
 * Reads the event flags of each unpaused player and writes the results straight into his position,
 * animation, audio and ball. The path of a serve runs through several calls: prepareServe places
 * the server and switches the ball off, releaseBall puts it back in play at his hand, and swing
 * treats the stroke as a serve while isServing stands. That flag is shared with the rest of the
 * point and falls when setRunTargetHitting arrives. finishPoint ends the cycle by picking a pose,
 * halting the player and resetting his events.
 */
#include "engine/systems/StateTransitionSystem.h"

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Display.h"
#include "engine/components/player/Reaction.h"
#include "engine/config/GameConfig.h"
#include "engine/display/AnimationNames.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

const char* gruntSound(const PlayerConfig& skills, const char* female, const char* male) {
    return skills.female ? female : male;
}

}  // namespace

void StateTransitionSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<StateTransitionNode>();
}

void StateTransitionSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void StateTransitionSystem::update(double) {
    if (!_nodes) return;
    for (StateTransitionNode& node : *_nodes) {
        if (node.pause->paused) continue;
        PlayerEvents& events = *node.events;
        PlayerAnimation& animation = *node.animation;
        if (events.prepareServe) prepareServe(node);
        if (events.prepareReceiveServe) prepareReceive(node);
        // The waiting pose set here is read again by swing, where prepareSmash is one of the two
        // conditions for a smash in a rally.
        if (events.tossBall) {
            animation.label = AnimationNames::toss;
            animation.waitLabel = AnimationNames::prepareSmash;
        }
        if (events.releaseBall) releaseBall(node);
        // The swing must come before isServing is cleared below; with both events in one tick, the
        // other order would turn the serve into a ground stroke.
        if (events.swingRacquet) swing(node);
        // From now on the server is an ordinary rally player.
        if (events.setRunTargetHitting) node.player->isServing = false;
        if (events.pointFinished) finishPoint(node);
        if (events.matchWon) finishMatch(node, AnimationNames::matchWon);
        if (events.matchLost) finishMatch(node, AnimationNames::matchLost);
        opponentHit(node);
    }
}

void StateTransitionSystem::prepareServe(StateTransitionNode& node) {
    Player& player = *node.player;
    const int side = player.courtSide;
    // The court side mirrors both coordinates, the service side x alone. With courtSide -1 and
    // serviceSide 1 both signs flip; with both at -1, x keeps its sign and y flips.
    node.position->point = {GameConfig::serveStand.x * side * player.serviceSide,
                            GameConfig::serveStand.y * side, 0};
    node.animation->label = AnimationNames::prepareServe;
    player.isServing = true;
    if (!player.ball) return;
    // The ball stays hidden and out of play until releaseBall turns it on again.
    if (Ball* ball = player.ball->state()) {
        ball->inPlay = false;
        ball->active = false;
    }
    if (Display* display = player.ball->display()) display->visible = false;
}

void StateTransitionSystem::prepareReceive(StateTransitionNode& node) {
    Player& player = *node.player;
    const Player* server = player.opponent ? player.opponent->state() : nullptr;
    // Without a known opponent this counts as a first serve.
    const bool second = server && server->secondServe;
    const platform::Point stand = second ? GameConfig::receiveSecondStand : GameConfig::receiveStand;
    const int side = player.courtSide;
    // Up to a foot either way, so the receiver does not stand on the same spot every time.
    const double jitter = 2 * _random.next() - 1;
    // The jitter is added after the mirroring, so a draw of 0.75 shifts x by +0.5 at either end; y
    // stays exact.
    node.position->point = {stand.x * side * player.serviceSide + jitter, stand.y * side, 0};
    node.animation->label = AnimationNames::wait;
}

void StateTransitionSystem::releaseBall(StateTransitionNode& node) {
    Player& player = *node.player;
    if (!player.ball) return;
    Ball* ball = player.ball->state();
    platform::Vector3D* at = player.ball->position();
    // State and position are both needed before anything is written, so the ball is not left half
    // released; a missing display merely skips the visibility.
    if (!ball || !at) return;
    const int side = player.courtSide;
    // Handedness flips the sideways offset. For a right-hander on side 1 with his feet at (3, 40)
    // the ball starts at (2.5, 39, 5); for a left-hander x is 3.5.
    const int hand = player.leftHanded ? -1 : 1;
    const platform::Vector3D& feet = node.position->point;
    *at = {feet.x - side * releaseSide * hand, feet.y - side * releaseForward, releaseHeight};
    ball->velocity = {0, 0, GameConfig::ballTossSpeed};
    ball->active = true;
    ball->inPlay = true;
    if (Display* display = player.ball->display()) display->visible = true;
}

void StateTransitionSystem::swing(StateTransitionNode& node) {
    Player& player = *node.player;
    const PlayerConfig& skills = *node.skills;
    PlayerAnimation& animation = *node.animation;
    Audio& audio = *node.audio;
    audio.play(whoosh);
    // The serve is played with the smash animation.
    if (player.isServing) {
        animation.label = AnimationNames::smash;
        if (skills.grunt != AnimationNames::gruntNone)
            audio.play(gruntSound(skills, "FemaleGruntServe", "MaleGruntServe"));
        return;
    }
    // With no predicted point the ball counts as being at the origin, so a stroke is still chosen.
    const PositionInFive* ahead = player.ball ? player.ball->positionInFive() : nullptr;
    const platform::Vector3D ball = ahead ? ahead->point : platform::Vector3D{};
    // Multiplying both x values by the side lets one comparison serve both ends. On side -1, a
    // ball at x 2 and a player at x 1 give -2 <= -1, hence a forehand for a right-hander. Equal
    // values count as his right.
    const int side = player.courtSide;
    const bool right = !player.leftHanded;
    if (animation.waitLabel == AnimationNames::prepareSmash &&
        ball.z > GameConfig::smashSweetSpot.z - node.racquet->maximumReach)
        animation.label = AnimationNames::smash;
    else if (ball.x * side <= node.position->point.x * side)  // on the player's right
        animation.label = right ? AnimationNames::forehand : AnimationNames::backhand;
    else
        animation.label = right ? AnimationNames::backhand : AnimationNames::forehand;

    if (skills.grunt == AnimationNames::gruntLong)
        audio.play(gruntSound(skills, "FemaleGruntLong", "MaleGruntLong"));
    else if (skills.grunt == AnimationNames::gruntShort)
        audio.play(gruntSound(skills, "FemaleGruntShort", "MaleGruntShort"));
}

void StateTransitionSystem::finishPoint(StateTransitionNode& node) {
    PlayerEvents& events = *node.events;
    // The flags must be read before the reset below. With neither set, as when a point ends
    // without a winner being struck, the player goes back to the waiting pose.
    if (events.pointWon)
        node.animation->label = AnimationNames::pointWon;
    else if (events.pointLost)
        node.animation->label = AnimationNames::pointLost;
    else
        node.animation->label = AnimationNames::wait;
    // A run or a pending reaction left over from the rally would otherwise carry on after the
    // point.
    stopRunning(*node.entity);
    cancelReaction(*node.entity);
    events.reset();
}

void StateTransitionSystem::finishMatch(StateTransitionNode& node, const char* label) {
    node.animation->label = label;
    node.events->reset();
}

void StateTransitionSystem::opponentHit(StateTransitionNode& node) {
    const Player& player = *node.player;
    const Player* opponent = player.opponent ? player.opponent->state() : nullptr;
    // This depends on the opponent's state and not on the player's own events, which is why update
    // calls it without a condition.
    if (!opponent || !opponent->hitBall) return;
    startReaction(*node.entity, node.skills->reactionTime, Reaction::setRunTargetHitting);
}

}  // namespace lobwick::engine
