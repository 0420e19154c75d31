#pragma once

#include <any>
#include <memory>

#include "engine/display/BitmapButton.h"
#include "menus/friends/ScoreItemData.h"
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

// One row of the history's scores panel (art `HistoryListItem`): both pictures, the finished sets,
// the chicken and winner marks and the title, baked into the button's one face and baked again
// when a picture arrives or the selection changes. A tap selects the row.
class ScoreItemRenderer : public engine::BitmapButton, public widgets::ItemRenderer {
  public:
    static constexpr double rowHeight = 46;

    ScoreItemRenderer();
    ~ScoreItemRenderer() override;

    // A std::shared_ptr<ScoreItemData>; anything else leaves the row empty.
    void setData(std::any data) override;
    // Rows hand no model back through the list; the row's model is itemData.
    const std::any& data() const override { return _none; }
    void setTick(platform::Listenable<double>) override {}

    const std::shared_ptr<ScoreItemData>& itemData() const { return _itemData; }
    // The art as baked last, for reading its marks and texts.
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return _art; }
    bool selected() const { return _selected; }

    // Draws the row selected and tells its panel.
    void select();
    void deselect();
    // Frees the face and the pictures; the row may take a model again afterwards.
    void dispose() override;

  private:
    void draw(bool selected);

    std::any _none;
    std::shared_ptr<ScoreItemData> _itemData;
    std::shared_ptr<platform::DisplayObjectContainer> _art;
    std::shared_ptr<engine::UpdateableBitmapSprite> _face;
    std::shared_ptr<widgets::ProfilePic> _leftPic;
    std::shared_ptr<widgets::ProfilePic> _rightPic;
    bool _selected = false;
    platform::ConnectionSet _handlers;
};

}  // namespace lobwick::menus
