#pragma once

#include "match/nodes/FinishTutorialNode.h"
#include "match/systems/FinishBaseSystem.h"

namespace lobwick::match {

// A guided tutorial match's end: on the final level a trophy card that a tap (from 3.2 s) or the
// clock (at 5 s) closes; on the others the match is left 2 s after the last point.
class FinishTutorialSystem : public FinishBaseSystem<FinishTutorialNode> {
  public:
    FinishTutorialSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                         platform::Signal<double>& tick);
    static engine::FinishSystemFactory factory();

  protected:
    void nodeAdded(FinishTutorialNode& node) override;
    Card card(FinishTutorialNode& node) override;
    bool armsSkip() const override { return false; }
    void showMessage3(FinishTutorialNode&, double) override {}
    void beforeBake(FinishTutorialNode&, platform::DisplayObjectContainer& art) override;
    void exit() override;

  private:
    void forceExit() { exit(); }
    void cleanup() { freeCard(); }
};

// The user's character holding the trophy, at the frame of the match's venue.
platform::DisplayObjectPtr trophyCharacter(const engine::MatchConfig& config,
                                           const engine::PlayerConfig& player);

}  // namespace lobwick::match
