#pragma once

#include "match/nodes/FinishFriendChallengeNode.h"
#include "match/systems/FinishBaseSystem.h"

namespace lobwick::match {

// The friend challenge's end of match: the standard sequence without a brag panel.
class FinishFriendChallengeSystem : public FinishBaseSystem<FinishFriendChallengeNode> {
  public:
    FinishFriendChallengeSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                                platform::Signal<double>& tick);
    static engine::FinishSystemFactory factory();

  protected:
    void nodeAdded(FinishFriendChallengeNode& node) override;
    Card card(FinishFriendChallengeNode& node) override;
};

}  // namespace lobwick::match
