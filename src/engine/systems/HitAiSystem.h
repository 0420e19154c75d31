#pragma once

#include "engine/nodes/HitAiNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/math/Point.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {

// The computer's hitting decisions: when to toss, when to swing at the toss, when to commit to a
// rally shot and start the swing, and at contact where to aim and whether to play a drop shot,
// with its timing drawn from the player's timing skill and its aim from his placement and accuracy.
class HitAiSystem : public platform::ecs::System {
  public:
    static constexpr int none = 0;
    static constexpr int tossBall = 1;
    static constexpr int swingAtServe = 2;
    static constexpr int swingRacquet = 3;

    // False drives every player with a HitAi. True builds the automatic-play instance that stands
    // in the user's hitting system's place and drives nobody: the user's player then holds a HitAi,
    // so the instance built with false drives both players, and each decision is taken once.
    // Every draw comes from `random`, which must outlive the system.
    HitAiSystem(bool userSide, platform::RandomSource& random) : _userSide(userSide), _random(random) {}

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The two timing draws, in feet, from a timing accuracy (the count of the weighted draw).
    static double drawServeHeight(platform::RandomSource& random, int timingAccuracy);
    static double drawCommitDistance(platform::RandomSource& random, int timingAccuracy,
                                     double maximumWindow);

  private:
    void updateNode(HitAiNode& node, double time);
    void aim(HitAiNode& node);

    bool _userSide;
    platform::RandomSource& _random;
    platform::ecs::NodeList<HitAiNode>* _nodes = nullptr;
    platform::Point _aim;
};

}  // namespace lobwick::engine
