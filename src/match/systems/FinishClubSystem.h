#pragma once

#include "match/nodes/FinishClubNode.h"
#include "match/systems/FinishBaseSystem.h"

namespace lobwick::match {

// The club's end of match: the standard sequence, the one-set card with the personal-best badge,
// and a brag naming the opponent.
class FinishClubSystem : public FinishBaseSystem<FinishClubNode> {
  public:
    FinishClubSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                     platform::Signal<double>& tick);
    static engine::FinishSystemFactory factory();

    std::string getBraggingMessage(const SocialService& service) override;

  protected:
    void nodeAdded(FinishClubNode& node) override;
    Card card(FinishClubNode& node) override;
    bool personalBest(FinishClubNode& node) override { return node.finish->isBest; }

  private:
    FinishClubNode* _node = nullptr;
};

}  // namespace lobwick::match
