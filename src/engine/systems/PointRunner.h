#pragma once

#include <cstdint>
#include <map>

#include "engine/core/MessageBus.h"
#include "engine/nodes/MatchNode.h"
#include "engine/systems/UpdatePlaySystem.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine {

// A developer's runner of points: counts how every point and serve ends and, when nothing else
// sets up the next serve after an outcome, does the least that keeps points coming (a second
// serve after a fault, the other service side after a point, a new server every few points).
// After a game the scorecard starts the next point, and after the match nothing does.
// Add it at the match priority after the world's own systems.
class PointRunner : public platform::ecs::System {
  public:
    static constexpr int pointsPerServer = 4;

    struct Counts {
        int points = 0;
        int aces = 0;
        int winners = 0;
        int outs = 0;
        int nets = 0;
        int faults = 0;  // first-serve faults
        int doubleFaults = 0;
        int lets = 0;
        int reTosses = 0;
        int serverWon = 0;
        // Strokes that sent the ball off in each point, serve included: how many points had each.
        std::map<int, int> rallyLengths;
    };

    explicit PointRunner(MessageBus& bus);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    const Counts& counts() const { return _counts; }
    // The match has ended: nothing more will be played in this world.
    bool matchOver() const { return _matchOver; }
    // Match time since the last serve was prepared.
    double pointTime() const { return _pointTime; }

  private:
    void record(const MatchNode& node);
    void setUpNext(MatchNode& node);

    MessageBus& _bus;
    platform::ecs::NodeList<MatchNode>* _nodes = nullptr;
    UpdatePlaySystem* _judge = nullptr;
    platform::ConnectionSet _connections;
    Counts _counts;
    bool _prepared = false;  // someone set up the next serve in this tick, or will (after a game)
    bool _matchOver = false;
    int _shots = 0;
    // Taken when the point was stopped, before anyone acts on its outcome.
    UpdatePlaySystem::Call _call = UpdatePlaySystem::Call::none;
    bool _onSecondServe = false;
    int _shotsAtStop = 0;
    int _serverPoints = 0;
    double _pointTime = 0;
};

}  // namespace lobwick::engine
