/*
 * Each tick the one-shot requests standing on a match are taken up in a fixed order: match start,
 * ambience restart, game start, point preparation, point start. The handlers change the
 * participants' state and raise flags on the two players' events, which tell the players to
 * prepare or begin the serve. Those flags are lowered at the top of the next unpaused tick, before
 * new ones are raised. A match start sets the roles and the first game directly, then asks for the
 * first point over the bus.
 */
#include "engine/systems/MatchSystem.h"

#include "engine/components/player/HitAi.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/systems/helpers/PlayerComponents.h"
#include "engine/vo/Score.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

using Wrapper = std::shared_ptr<PlayerEntityWrapper>;

// A missing wrapper and a missing component both come back as null, so callers test one pointer.
Player* stateOf(const Wrapper& w) {
    return w ? w->state() : nullptr;
}
PlayerEvents* eventsOf(const Wrapper& w) {
    return w ? w->events() : nullptr;
}

}  // namespace

void MatchSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<MatchNode>();
}

void MatchSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void MatchSystem::update(double) {
    if (!_nodes) return;
    for (MatchNode& node : *_nodes) {
        // A pause leaves the requests and the serve flags as they are; they are dealt with on the
        // first tick after it.
        if (node.pause->paused) continue;
        Match& match = *node.match;
        if (match.startMatch) {
            // Lowered before the call, so a request raised while the handler runs is kept and not
            // wiped.
            match.startMatch = false;
            startMatch(node);
            // Any other request now standing on the match waits for the next tick.
            continue;
        }
        const Participants& p = *node.participants;
        if (PlayerEvents* e = eventsOf(p.server)) {
            e->prepareServe = false;
            e->startServe = false;
        }
        if (PlayerEvents* e = eventsOf(p.receiver)) e->prepareReceiveServe = false;
        if (match.restartMatch) {
            match.restartMatch = false;
            loopAmbience(node);
        }
        if (match.startGame) {
            match.startGame = false;
            startGame(node);
        }
        // Must stay ahead of startPoint: with both requests in one tick, preparing resets the
        // events on which startPoint then raises startServe.
        if (match.preparePoint) {
            match.preparePoint = false;
            preparePoint(node);
        }
        if (match.startPoint) {
            match.startPoint = false;
            startPoint(node);
        }
    }
}

void MatchSystem::startMatch(MatchNode& node) {
    Participants& p = *node.participants;
    // The user always serves first.
    p.server = p.player1;
    p.receiver = p.player2;
    loopAmbience(node);
    if (node.config->venue && node.config->venue->crowd) node.audio->play(crowdIntro);
    // The service sides have to be set before the first point is prepared.
    startGame(node);
    _bus.preparePoint.dispatch();
    _bus.startPoint.dispatch();
}

void MatchSystem::loopAmbience(MatchNode& node) {
    if (!node.config->venue) return;
    for (const std::string& sound : node.config->venue->ambientSounds)
        node.audio->loop(sound);
}

// Side -1 is the right-hand half. PointRunner flips the sign after a point, so a game runs -1, 1,
// -1 and so on. Both players carry the same side.
void MatchSystem::startGame(MatchNode& node) {
    const Participants& p = *node.participants;
    // The first point of every game is served from the right-hand half.
    for (const Wrapper& w : {p.server, p.receiver})
        if (Player* player = stateOf(w)) player->serviceSide = -1;
}

void MatchSystem::preparePoint(MatchNode& node) {
    Participants& p = *node.participants;
    node.point->reset();
    for (const Wrapper& w : {p.server, p.receiver})
        if (Player* player = stateOf(w)) player->hitBall = false;
    if (Player* server = stateOf(p.server)) server->approachingNet = false;
    for (const Wrapper& w : {p.server, p.receiver}) {
        if (!w || !w->entity()) continue;
        cancelReaction(*w->entity());
        stopRunning(*w->entity());
    }
    // Goes by player and not by role. Either kind of control may be absent, so each component is
    // looked up and cleared on its own.
    for (const Wrapper& w : {p.player1, p.player2}) {
        if (!w || !w->entity()) continue;
        if (auto* user = w->entity()->get<HitUser>()) user->nextAction = 0;
        if (auto* ai = w->entity()->get<HitAi>()) ai->nextAction = 0;
    }
    // As if the receiver had just hit the ball, which makes the server the next to strike.
    p.toHit = p.server;
    p.lastHitBy = p.receiver;
    // Comes before the two prepare flags are raised below, since a reset after them could wipe
    // them.
    for (const Wrapper& w : {p.server, p.receiver})
        if (PlayerEvents* e = eventsOf(w)) e->reset();
    for (const Wrapper& w : {p.server, p.receiver})
        if (Hitting* hitting = w ? w->hitting() : nullptr) {
            hitting->hitting = false;
            hitting->dropShot = false;
        }
    if (PlayerEvents* e = eventsOf(p.server)) e->prepareServe = true;
    if (PlayerEvents* e = eventsOf(p.receiver)) e->prepareReceiveServe = true;
    // No runtime collector to hint here.
}

void MatchSystem::startPoint(MatchNode& node) {
    const Participants& p = *node.participants;
    if (PlayerEvents* e = eventsOf(p.server)) e->startServe = true;
    // Quiet, please: the crowd still cheers the last game as the new one begins.
    const Score* serverScore = p.server ? p.server->score() : nullptr;
    const Score* receiverScore = p.receiver ? p.receiver->score() : nullptr;
    const Player* server = stateOf(p.server);
    // Asked for only at 0-0 on a first serve, so a second serve at 0-0 does not repeat it.
    // OverlayTextSystem answers this id with the voice alone and shows no text.
    if (node.audio->isPlaying(encourage) && serverScore && receiverScore && serverScore->points == 0 &&
        receiverScore->points == 0 && server && !server->secondServe)
        _bus.notifyMessage.dispatch("overlayQuiet");
}

}  // namespace lobwick::engine
