#pragma once

#include <memory>

#include "engine/core/MessageBus.h"
#include "engine/core/WorldAnnouncements.h"
#include "engine/nodes/MatchNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

class PlayerEntityWrapper;

// Keeps the score by the rules of tennis. On the tick of a point's or serve's outcome it updates
// both players' Score and ScoreConfig, rotates the server, starts the next serve (or, after a game,
// asks for the scorecard and the change of ends) and ends the match. Runs after the line judge at
// the match priority, so it sees the one-tick outcome on the tick it is raised.
class ScoreKeeperSystem : public platform::ecs::System {
  public:
    static constexpr const char* encourage = "Encourage";
    static constexpr const char* matchOver = "MatchOver";
    // The one venue whose deciding set ends in a tie-break.
    static constexpr const char* tieBreakDecidingSetVenue = "flushingMeadows";
    // A match keeps the games of at most this many sets.
    static constexpr int maxSets = 5;

    ScoreKeeperSystem(MessageBus& bus, WorldAnnouncements& announcements, bool debug);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

  private:
    using Wrapper = std::shared_ptr<PlayerEntityWrapper>;

    void fault(MatchNode& node);
    void pointWonByServer(MatchNode& node);
    void pointWonByReceiver(MatchNode& node);
    void completePoint(MatchNode& node, const Wrapper& winner, const Wrapper& loser);
    void winGame(MatchNode& node, const Wrapper& winner, const Wrapper& loser);
    void winMatch(MatchNode& node, const Wrapper& winner, const Wrapper& loser);
    void nextServe();
    static bool breakPoint(const MatchNode& node);

    MessageBus& _bus;
    WorldAnnouncements& _announcements;
    platform::ecs::NodeList<MatchNode>* _nodes = nullptr;
    bool _setsBeyondLogged = false;
};

}  // namespace lobwick::engine
