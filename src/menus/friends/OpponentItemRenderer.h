#pragma once

#include <any>
#include <memory>

#include "engine/display/BitmapButton.h"
#include "menus/friends/OpponentItemData.h"
#include "platform/signals/Signal.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::engine {
class UpdateableBitmapSprite;
}

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::widgets {
class ProfilePic;
}

namespace lobwick::menus {

// One row of the history's opponents panel (art `OpponentListItem`): the friend's picture and name
// and the counts of challenges played, won, lost and drawn, baked into the button's one face and
// baked again when the picture arrives or the selection changes. A tap selects the row.
class OpponentItemRenderer : public engine::BitmapButton, public widgets::ItemRenderer {
  public:
    static constexpr double rowHeight = 46;

    OpponentItemRenderer();
    ~OpponentItemRenderer() override;

    // A std::shared_ptr<OpponentItemData>; anything else leaves the row empty.
    void setData(std::any data) override;
    const std::any& data() const override { return _none; }
    void setTick(platform::Listenable<double>) override {}

    const std::shared_ptr<OpponentItemData>& itemData() const { return _itemData; }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return _art; }
    bool selected() const { return _selected; }

    void select();
    void deselect();
    void dispose() override;

  private:
    void draw(bool selected);

    std::any _none;
    std::shared_ptr<OpponentItemData> _itemData;
    std::shared_ptr<platform::DisplayObjectContainer> _art;
    std::shared_ptr<engine::UpdateableBitmapSprite> _face;
    std::shared_ptr<widgets::ProfilePic> _pic;
    bool _selected = false;
    platform::ConnectionSet _handlers;
};

}  // namespace lobwick::menus
