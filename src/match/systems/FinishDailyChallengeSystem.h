#pragma once

#include "match/nodes/FinishDailyChallengeNode.h"
#include "match/systems/FinishBaseSystem.h"

namespace lobwick::match {

// The daily challenge's end of match: the standard sequence, the card by number of sets and a
// brag naming both players.
class FinishDailyChallengeSystem : public FinishBaseSystem<FinishDailyChallengeNode> {
  public:
    FinishDailyChallengeSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                               platform::Signal<double>& tick);
    static engine::FinishSystemFactory factory();

    std::string getBraggingMessage(const SocialService& service) override;

  protected:
    void nodeAdded(FinishDailyChallengeNode& node) override;
    Card card(FinishDailyChallengeNode& node) override;
    bool oneSetCard(FinishDailyChallengeNode&) override { return false; }

  private:
    FinishDailyChallengeNode* _node = nullptr;
};

}  // namespace lobwick::match
