#pragma once

#include "match/nodes/FinishSlamNode.h"
#include "match/systems/FinishBaseSystem.h"

namespace lobwick::match {

// A slam match's end: a round-win card, a champion's card held until 13.8 s after a won final, or
// a lose card; a beaten opponent newly playable joins the card on a panel.
class FinishSlamSystem : public FinishBaseSystem<FinishSlamNode> {
  public:
    FinishSlamSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                     platform::Signal<double>& tick);
    static engine::FinishSystemFactory factory();

    std::string getBraggingMessage(const SocialService& service) override;
    const std::shared_ptr<engine::BitmapSprite>& unlockedPanel() const { return unlocked; }

  protected:
    void nodeAdded(FinishSlamNode& node) override;
    Card card(FinishSlamNode& node) override;
    bool oneSetCard(FinishSlamNode&) override { return false; }
    void showMessage3(FinishSlamNode& node, double elapsed) override;
    void beforeBake(FinishSlamNode& node, platform::DisplayObjectContainer& art) override;
    void afterAdd() override;
    std::vector<platform::DisplayObject*> cardParts() override;
    void freeCard() override;

  private:
    bool champion(const FinishSlamNode& node) const;

    FinishSlamNode* _node = nullptr;
    std::shared_ptr<engine::BitmapSprite> unlocked;
};

}  // namespace lobwick::match
