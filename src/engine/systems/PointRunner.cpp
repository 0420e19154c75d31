/*
 * Bus signals note what happens during a point: its preparation, its strokes, and the judge's call
 * when it stops. The update then reads the outcome from the match events, counts it, and sets up
 * the next serve unless a signal shows that this is already taken care of. That mark is cleared at
 * the end of every update, so it speaks for one tick only.
 */
#include "engine/systems/PointRunner.h"

#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

Player* stateOf(const std::shared_ptr<PlayerEntityWrapper>& w) {
    return w ? w->state() : nullptr;
}

}  // namespace

PointRunner::PointRunner(MessageBus& bus) : _bus(bus) {
    _connections += bus.preparePoint.add([this] {
        _prepared = true;
        _shots = 0;
        _pointTime = 0;
    });
    _connections += bus.hitBall.add([this](bool) { ++_shots; });
    // The scorecard counts as a preparation, because the next point follows from it.
    _connections += bus.showScorecard.add([this] { _prepared = true; });
    _connections += bus.matchComplete.add([this] {
        _prepared = true;
        _matchOver = true;
    });
    _connections += bus.stopPoint.add([this] {
        // Without a judge the call is none, which record counts among the outs.
        _call = _judge ? _judge->lastCall() : UpdatePlaySystem::Call::none;
        _shotsAtStop = _shots;
        _onSecondServe = false;
        // Copied now, because the server's state may already have moved on when update counts the
        // outcome.
        if (_nodes)
            if (MatchNode* node = _nodes->first())
                if (const Player* server = stateOf(node->participants->server))
                    _onSecondServe = server->secondServe;
    });
}

void PointRunner::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<MatchNode>();
    _judge = engine.getSystem<UpdatePlaySystem>();
}

void PointRunner::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
    _judge = nullptr;
}

void PointRunner::update(double time) {
    if (!_nodes) return;
    _pointTime += time;
    for (MatchNode& node : *_nodes) {
        const MatchEvents& e = *node.events;
        if (e.pointWonServer || e.pointWonReceiver || e.serveOut || e.serveNetCord || e.serveNoSwing) {
            record(node);
            if (!_prepared) setUpNext(node);
        }
    }
    // Cleared last: the preparePoint signal sent by setUpNext raises it too, and it would
    // otherwise block the set-up after the next outcome.
    _prepared = false;
}

void PointRunner::record(const MatchNode& node) {
    const MatchEvents& e = *node.events;
    using Call = UpdatePlaySystem::Call;
    Counts& c = _counts;
    // Lets, repeated tosses and first-serve faults return early, as none of them ends a point. A
    // double fault goes on to count as a point and in the rally lengths.
    if (e.serveNetCord) {
        ++c.lets;
        return;
    }
    if (e.serveNoSwing) {
        ++c.reTosses;
        return;
    }
    if (e.serveOut && !_onSecondServe) {
        ++c.faults;
        return;
    }
    ++c.points;
    ++c.rallyLengths[_shotsAtStop];
    if (e.serveOut) {
        ++c.doubleFaults;
        return;
    }
    if (e.pointWonServer) ++c.serverWon;
    switch (_call) {
        case Call::secondBounce:
        case Call::wallAfterBounce:
            // One stroke at most means that the serve was never returned: 1 is an ace, 3 a winner,
            // whichever player hit it.
            if (_shotsAtStop <= 1)
                ++c.aces;
            else
                ++c.winners;
            break;
        case Call::net:
            ++c.nets;
            break;
        default:
            ++c.outs;
            break;
    }
}

void PointRunner::setUpNext(MatchNode& node) {
    const MatchEvents& e = *node.events;
    Participants& p = *node.participants;
    Player* server = stateOf(p.server);
    Player* receiver = stateOf(p.receiver);
    if (!server || !receiver) return;
    // After a let or a toss without a swing nothing below changes, and the same serve is played
    // again.
    const bool pointOver = e.pointWonServer || e.pointWonReceiver || (e.serveOut && server->secondServe);
    if (e.serveOut && !pointOver) server->secondServe = true;
    if (e.serveOut) server->serveSpeed = 0;
    if (pointOver) {
        for (Player* player : {server, receiver}) {
            player->secondServe = false;
            player->serviceSide = -player->serviceSide;
            player->serveSpeed = 0;
        }
        // The fourth point swaps the roles and puts both players back on side -1, overriding the
        // flip just made.
        if (++_serverPoints >= pointsPerServer) {
            _serverPoints = 0;
            std::swap(p.server, p.receiver);
            for (Player* player : {server, receiver})
                player->serviceSide = -1;
        }
    }
    // Prepare goes before start, the order in which MatchSystem serves the two requests.
    _bus.preparePoint.dispatch();
    _bus.startPoint.dispatch();
}

}  // namespace lobwick::engine
