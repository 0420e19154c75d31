#pragma once

#include <any>
#include <memory>

#include "menus/friends/FriendInfo.h"
#include "platform/display/Sprite.h"
#include "widgets/ItemRenderer.h"
#include "widgets/NameRowLooks.h"

namespace lobwick::widgets {
class ProfilePic;
}

namespace lobwick::menus {

// One friend of the friend picker's list: picture, name and what a tap on the picker's button
// would do (select or invite). It takes no press: the list drags and the choice follows the
// centred row, which shows its name in white, without picture or lines.
class SelectFriendItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    using Look = widgets::NameRowLook;

    SelectFriendItemRenderer();
    ~SelectFriendItemRenderer() override;

    // A shared_ptr<FriendInfo>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // Nothing: the list recycles the row and a new record rebuilds it.
    void dispose() override {}

    // The row at `index` is now the highlighted one.
    void highlightedPlayerChanged(int index);

    const std::shared_ptr<FriendInfo>& info() const { return _info; }
    bool showsNormal() const;
    bool showsHighlighted() const;
    bool showsTopLine() const;
    bool showsBottomLine() const;
    bool showsPicture() const;
    const std::shared_ptr<widgets::ProfilePic>& picture() const { return _picture; }

    // The row's art for one of its looks, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> rowArt(const FriendInfo& info, Look look);

  private:
    void build();
    void clear();

    std::any _data;
    std::shared_ptr<FriendInfo> _info;
    widgets::NameRowLooks _looks{*this};
    std::shared_ptr<widgets::ProfilePic> _picture;
};

}  // namespace lobwick::menus
