#pragma once

#include <any>
#include <memory>

#include "menus/friends/ListPlayerInfo.h"
#include "platform/display/Sprite.h"
#include "widgets/ItemRenderer.h"
#include "widgets/NameRowLooks.h"

namespace lobwick::widgets {
class ProfilePic;
}

namespace lobwick::menus {

// One character's name in the friend-challenge character picker. It takes no pointer input: the
// list scrolls by dragging and the choice follows the centred row, which shows its name
// highlighted and no lines beside it. The friend's picture, when the friend played this
// character, shows over every state.
class PlayerNameListItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    using Look = widgets::NameRowLook;

    PlayerNameListItemRenderer();
    ~PlayerNameListItemRenderer() override;

    // A shared_ptr<ListPlayerInfo>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // The rows are the list's: they live until the list goes, which frees them.
    void dispose() override {}

    // The row at `index` is now the highlighted one.
    void highlightedPlayerChanged(int index);

    const std::shared_ptr<ListPlayerInfo>& info() const { return _info; }
    bool showsStandard() const;
    bool showsHighlighted() const;
    bool showsTopLine() const;
    bool showsBottomLine() const;
    const std::shared_ptr<widgets::ProfilePic>& friendPic() const { return _friendPic; }

    // The row's art for one of its looks, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> rowArt(const ListPlayerInfo& info, Look look);

  private:
    void clear();
    void build();

    std::any _data;
    std::shared_ptr<ListPlayerInfo> _info;
    widgets::NameRowLooks _looks{*this};
    std::shared_ptr<widgets::ProfilePic> _friendPic;
};

}  // namespace lobwick::menus
