#pragma once

#include <memory>

#include "engine/core/MessageBus.h"
#include "engine/core/WorldAnnouncements.h"
#include "engine/nodes/ScorecardNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

class UserControl;

// Runs the scorecard: fills and redraws the card when it shows, fades it in and out in match
// time, blurs the court behind it, takes the user's input away while it is up, pauses play under
// a pause card, prepares and starts the next game when a between-games card closes, and carries
// out what its buttons asked for. Buttons and signals only raise flags; this acts on them.
class ScorecardSystem : public platform::ecs::System {
  public:
    static constexpr double autoCloseScorecardInSeconds = 1;

    // `autoClose`: under automatic play every between-games card closes itself 1 s after the
    // game is reported, unless it was closed before.
    ScorecardSystem(std::shared_ptr<UserControl> control, MessageBus& messageBus,
                    WorldAnnouncements& announcements, bool autoClose);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The control attached again when the card closes.
    void setControl(std::shared_ptr<UserControl> control) { _control = std::move(control); }
    const std::shared_ptr<UserControl>& control() const { return _control; }
    // The card at once, fully opaque, as a pause card; the world blurs and pauses itself.
    void pauseInstantaneously();

    double autoCloseScorecardTimeRemaining() const { return _autoCloseTimeRemaining; }

  private:
    void updateNode(ScorecardNode& node, double time);
    void fill(ScorecardNode& node);
    void fades(ScorecardNode& node, double time);
    void forceMatchCompleted(ScorecardNode& node, bool userWins);
    void detach();
    void attach();

    std::shared_ptr<UserControl> _control;
    MessageBus& _messageBus;
    WorldAnnouncements& _announcements;
    bool _autoCloseScorecard;
    double _autoCloseTimeRemaining = 0;
    platform::ecs::NodeList<ScorecardNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine
