#pragma once

#include <memory>

#include "engine/core/UserControl.h"
#include "engine/nodes/HitUserNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

// Turns the user's presses and swipes into his player's toss, serve swing and rally swings, with
// the timing reference of each press and the swipe that aims the shot. The player runs to the
// ball by himself; the user decides when to swing and where to aim.
class HitUserSystem : public platform::ecs::System {
  public:
    static constexpr int none = 0;
    static constexpr int tossBall = 1;
    static constexpr int swingAtServe = 2;
    static constexpr int swingRacquet = 3;

    explicit HitUserSystem(std::shared_ptr<UserControl> control) : _control(std::move(control)) {}
    // Requests are read from the new control from the next tick on.
    void setControl(std::shared_ptr<UserControl> control) { _control = std::move(control); }
    const std::shared_ptr<UserControl>& control() const { return _control; }

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The drop-shot rule of a swipe: pulled back towards the player, more than half as steep as
    // it is wide, and never on a serve.
    static bool isDropShot(const platform::Point& swipe, int courtSide, bool serving);

  private:
    void updateNode(HitUserNode& node, double time);

    std::shared_ptr<UserControl> _control;
    platform::ecs::NodeList<HitUserNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine
