/*
 * Referees the rally: it turns the contacts noted in PointState into one verdict, then waits out a
 * delay before announcing it. Each update first clears the flags it raised the tick before, then
 * judges while the ball is in play, then runs the countdown. The first verdict of a tick wins
 * through _decided, and it takes the ball out of play, which stops further judging on later ticks.
 * When the countdown ends, complete raises the match event; for a won point it also tells both
 * players beforehand that the point is over.
 */
#include "engine/systems/UpdatePlaySystem.h"

#include "engine/components/ball/Ball.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/config/GameSize.h"
#include "platform/ecs/Engine.h"
#include "platform/time/TickTime.h"

namespace lobwick::engine {

namespace {

// A missing player counts as not serving, so callers can pass an empty wrapper.
bool serving(const std::shared_ptr<PlayerEntityWrapper>& w) {
    const Player* p = w ? w->state() : nullptr;
    return p && p->isServing;
}

}  // namespace

void UpdatePlaySystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<MatchNode>();
}

void UpdatePlaySystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void UpdatePlaySystem::update(double time) {
    if (!_nodes) return;
    for (MatchNode& node : *_nodes) {
        const Participants& p = *node.participants;
        // Cleared before judging, so a flag raised below stays up until the next update and other
        // systems get one tick to read it.
        for (const Wrapper& w : {p.player1, p.player2})
            if (PlayerEvents* e = w ? w->events() : nullptr) {
                e->pointWon = false;
                e->pointLost = false;
                e->pointFinished = false;
                e->resetRunTargetHitting = false;
            }
        node.events->reset();
        Ball* ball = p.ball ? p.ball->state() : nullptr;
        if (ball && ball->inPlay) judge(node, *ball);
        // This can run in the same update as the verdict, so the delay loses that tick's time at
        // once. A pause holds the countdown.
        if (node.point->pointCompleteState != 0 && !node.pause->paused) complete(node, time);
    }
}

void UpdatePlaySystem::judge(MatchNode& node, Ball& ball) {
    Participants& p = *node.participants;
    PointState& point = *node.point;
    // As they stand at the start of the tick.
    const Wrapper toHit = p.toHit;
    // Copies rather than references, because the swap further down changes both participants.
    const Wrapper last = p.lastHitBy;
    _decided = false;

    if (point.bounce) {
        judgeBounce(node, toHit, last);
        point.bounce = false;
    }
    // The contact flags are lowered even when the tick is already decided, so that an old contact
    // is not judged later. A bounce is judged before the net and so takes precedence.
    if (point.hitNet) {
        point.hitNet = false;
        if (serving(last))
            fault(node, nullptr);
        else if (!_decided) {
            pointLost(node, last, Call::net);
            crowd(node, ohhh);
        }
    }
    if (point.hitNetAndOver) {
        point.hitNetAndOver = false;
        if (!_decided) {
            crowd(node, ohhh);
            // Remembered because touching the net settles nothing yet: judgeBounce calls a let if
            // the serve then lands in the box.
            if (serving(last)) point.serveHitNetAndOver = true;
            // Plan again for the deflected ball.
            if (PlayerEvents* e = toHit ? toHit->events() : nullptr) e->resetRunTargetHitting = true;
        }
    }
    if (!_decided) {
        const Player* striker = toHit ? toHit->state() : nullptr;
        // The roles change once the earlier contacts are judged, and not after a verdict, so the
        // pair that decided the point stays as it was.
        if (striker && striker->hitBall) std::swap(p.toHit, p.lastHitBy);
    }
    // Uses the participants after the swap, so a player who struck in this very tick answers for
    // the wall. A ball that has not bounced costs him the point or is a fault; one that has
    // bounced wins it for him.
    if (point.outOfBounds && !_decided) {
        if (ball.bounces == 0) {
            if (serving(last))
                fault(node, "overlayFault");
            else
                pointLost(node, p.lastHitBy, Call::wall);
        } else {
            point.winner = true;
            pointWon(node, p.lastHitBy, Call::wallAfterBounce);
        }
    }
}

void UpdatePlaySystem::judgeBounce(MatchNode& node, const Wrapper& toHit, const Wrapper& last) {
    PointState& point = *node.point;
    // From the second bounce on, the last striker has won the point. Setting winner makes complete
    // send the won and lost flags as well.
    if (point.bounceCount != 1) {
        if (_decided) return;
        point.winner = true;
        pointWon(node, last, Call::secondBounce);
        return;
    }
    const Player* lastState = last ? last->state() : nullptr;
    const int side = lastState ? lastState->courtSide : 0;
    const int serviceSide = lastState ? lastState->serviceSide : 0;
    const double x = point.bounceLocation.x;
    const double y = point.bounceLocation.y;
    // Side 1 with y -20 and side -1 with y 20 both give 20. With no last striker the side is 0,
    // and the bounce ends up in the own-half branch below.
    const double depth = -y * side;  // into the far half, seen from the striker

    // The server is still to hit, so the toss itself came down: a swing that missed is a fault,
    // while no swing lets him serve again.
    if (serving(toHit)) {
        if (point.playerSwungAtBall)
            fault(node, "overlayFault");
        else if (!_decided)
            verdict(node, processServeNoSwing, Call::tossRepeated);
        return;
    }
    // A bounce exactly on the net line counts as the striker's own half.
    if (y * side >= 0) {
        if (serving(last))
            fault(node, nullptr);
        else if (!_decided)
            pointLost(node, last, Call::ownHalf);
        return;
    }
    if (serving(last)) {
        // Positive towards the proper service box. With side 1 and serviceSide 1, x -5 gives 5 and
        // may be good, while x 5 gives -5 and is wide. At the centre line the ball may lie over by
        // its radius. A serve that is both long and wide is reported as long.
        const double across = x * serviceSide * -side;
        const bool long_ = depth > GameSize::ballServiceBoxLength;
        if (long_ || across > GameSize::ballCourtWidthHalf || across < -GameSize::ballRadius) {
            fault(node, long_ ? "overlayFaultLong" : "overlayFault");
        } else if (point.serveHitNetAndOver) {
            if (!_decided) {
                verdict(node, processServeNetCord, Call::let);
                _bus.notifyMessage.dispatch("overlayNet");
            }
        }
        return;
    }
    // The comparisons are strict, so a ball exactly on the limit is in.
    if (x > GameSize::ballCourtWidthHalf || x < -GameSize::ballCourtWidthHalf ||
        depth > GameSize::ballCourtLengthHalf) {
        if (_decided) return;
        pointLost(node, last, Call::out);
        crowd(node, ohhh);
        _bus.notifyMessage.dispatch("overlayOut");
    }
}

void UpdatePlaySystem::pointLost(MatchNode& node, const Wrapper& loser, Call call) {
    // Anyone but the server, even an empty wrapper, counts as the receiver, so the point then goes
    // to the server.
    const bool server = loser && loser == node.participants->server;
    verdict(node, server ? pointWonReceiver : pointWonServer, call);
}

void UpdatePlaySystem::pointWon(MatchNode& node, const Wrapper& winner, Call call) {
    // Here an empty winner gives the point to the receiver, the reverse of pointLost.
    const bool server = winner && winner == node.participants->server;
    verdict(node, server ? pointWonServer : pointWonReceiver, call);
}

void UpdatePlaySystem::fault(MatchNode& node, const char* message) {
    // Checked here as well as in verdict, so a late fault adds neither a groan nor a message.
    if (_decided) return;
    verdict(node, processServeLost, Call::fault);
    const Player* server = node.participants->server ? node.participants->server->state() : nullptr;
    // The groan of a double fault.
    if (server && server->secondServe) crowd(node, ohhh);
    if (message) _bus.notifyMessage.dispatch(message);
}

void UpdatePlaySystem::verdict(MatchNode& node, int state, Call call) {
    if (_decided) return;
    _decided = true;
    _lastCall = call;
    _bus.stopPoint.dispatch();
    PointState& point = *node.point;
    if (Ball* ball = node.participants->ball ? node.participants->ball->state() : nullptr)
        ball->inPlay = false;
    // Must not be 0, which update takes to mean that nothing is pending.
    point.pointCompleteState = state;
    point.pointCompleteCountdown = completionDelay;
    // Depends on the order of the state codes: serve outcomes must not exceed processServeNoSwing
    // and point wins must lie above it. Serve outcomes are thus marked as already animated and
    // skip the players' reaction.
    point.pointCompleteAnimated = state <= processServeNoSwing;
    if (state == pointWonServer || state == pointWonReceiver) crowd(node, pointOver);
}

void UpdatePlaySystem::crowd(MatchNode& node, const char* sound) {
    if (node.config->venue && node.config->venue->crowd) node.audio->play(sound);
}

void UpdatePlaySystem::complete(MatchNode& node, double time) {
    PointState& point = *node.point;
    point.pointCompleteCountdown -= time;
    if (platform::ticks::ranOut(point.pointCompleteCountdown)) {
        MatchEvents& events = *node.events;
        switch (point.pointCompleteState) {
            case processServeLost:
                events.serveOut = true;
                break;
            case processServeNetCord:
                events.serveNetCord = true;
                break;
            case processServeNoSwing:
                events.serveNoSwing = true;
                break;
            case pointWonServer:
                events.pointWonServer = true;
                break;
            case pointWonReceiver:
                events.pointWonReceiver = true;
                break;
            default:
                break;
        }
        // Ends the wait, so the event is raised once for each verdict.
        point.pointCompleteState = 0;
        return;
    }
    // The players react reactionLeft before the delay ends. With a delay of 3 and reactionLeft of
    // 2, that would be 1 second after the verdict.
    if (point.pointCompleteAnimated || !platform::ticks::ranOut(point.pointCompleteCountdown - reactionLeft))
        return;
    point.pointCompleteAnimated = true;
    const Participants& p = *node.participants;
    for (const Wrapper& w : {p.server, p.receiver})
        if (PlayerEvents* e = w ? w->events() : nullptr) e->pointFinished = true;
    // Points lost by a net ball or an out ball stop here: both players learn that the point is
    // over, but neither gets a won or lost flag.
    if (!point.winner) return;
    const bool serverWon = point.pointCompleteState == pointWonServer;
    const Wrapper& winner = serverWon ? p.server : p.receiver;
    const Wrapper& loser = serverWon ? p.receiver : p.server;
    if (PlayerEvents* e = winner ? winner->events() : nullptr) e->pointWon = true;
    if (PlayerEvents* e = loser ? loser->events() : nullptr) e->pointLost = true;
}

}  // namespace lobwick::engine
