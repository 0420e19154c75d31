#pragma once

#include <any>
#include <memory>

#include "menus/slams/SlamPlayerInfo.h"
#include "platform/display/Sprite.h"
#include "widgets/ItemRenderer.h"
#include "widgets/NameRowLooks.h"

namespace lobwick::menus {

// One name of a 2013 slam's player list. It answers no press or tap: the list scrolls by dragging
// and the choice follows the centred row, which shows its name highlighted and no lines beside it.
class Slam2013ItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    using Look = widgets::NameRowLook;

    Slam2013ItemRenderer();
    ~Slam2013ItemRenderer() override;

    // A shared_ptr<SlamPlayerInfo>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    void dispose() override;

    // Bakes the row's looks once; setData leaves them to this.
    void build();
    bool built() const { return _looks.built(); }
    // The row at `index` is now the highlighted one.
    void highlightedPlayerChanged(int index);

    const std::shared_ptr<SlamPlayerInfo>& info() const { return _info; }
    bool showsHighlighted() const;
    bool showsTopLine() const;
    bool showsBottomLine() const;

    // The row's art for one of its looks, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> rowArt(const SlamPlayerInfo& info, Look look);

  private:
    std::any _data;
    std::shared_ptr<SlamPlayerInfo> _info;
    widgets::NameRowLooks _looks{*this};
};

}  // namespace lobwick::menus
