#pragma once

#include <set>
#include <string>

#include "engine/nodes/PlayerAnimationNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

class BitmapFrames;

// Plays each player's baked animation on match time: shows the frame for the time reached, loops
// the waiting and running animations, returns to waiting after a stroke, and raises the moments the
// rally hangs on, the toss's release and the stroke's contact, on the tick their picture shows.
class PlayerAnimationSystem : public platform::ecs::System {
  public:
    PlayerAnimationSystem() = default;

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    static bool isLoop(const std::string& label);
    static bool isHit(const std::string& label);

  private:
    void play(PlayerAnimationNode& node, double dt);
    void start(PlayerAnimation& animation);
    void show(PlayerAnimation& animation, int index);

    platform::ecs::NodeList<PlayerAnimationNode>* _nodes = nullptr;
    std::set<std::string> _reportedLabels;  // labels found without frames, logged once each
};

}  // namespace lobwick::engine
