#pragma once

#include "engine/display/UpdateableBitmapSprite.h"
#include "match/nodes/FinishWorldDomNode.h"
#include "match/systems/FinishBaseSystem.h"

namespace lobwick::match {

// World domination's end of match: the opponent's card, beaten or triumphant; on a new best the
// dominated badge and each new star appear one a second with a sound.
class FinishWorldDomSystem : public FinishBaseSystem<FinishWorldDomNode> {
  public:
    FinishWorldDomSystem(engine::MessageBus& bus, platform::DisplayObjectContainer& container,
                         platform::Signal<double>& tick);
    static engine::FinishSystemFactory factory();

    std::string getBraggingMessage(const SocialService& service) override;
    const std::shared_ptr<engine::UpdateableBitmapSprite>& card() const { return _card; }

  protected:
    void nodeAdded(FinishWorldDomNode& node) override;
    Card card(FinishWorldDomNode&) override { return {}; }
    bool oneSetCard(FinishWorldDomNode&) override { return false; }
    bool personalBest(FinishWorldDomNode& node) override { return node.finish->isBest; }
    std::vector<platform::DisplayObject*> cardParts() override { return {_card.get()}; }
    void freeCard() override;

  private:
    void showMessage(FinishWorldDomNode& node, double elapsed);
    // Shows a child of the card's art and bakes the card again, with the sound if any.
    void reveal(FinishWorldDomNode& node, const char* child, const char* sound);

    FinishWorldDomNode* _node = nullptr;
    std::shared_ptr<engine::UpdateableBitmapSprite> _card;
    std::shared_ptr<platform::DisplayObjectContainer> _art;
};

}  // namespace lobwick::match
