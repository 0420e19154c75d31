#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapButton;
}

namespace lobwick::menus {

// One edition's tile in the slam list: the edition's art with its title (and year), baked into a
// button named by the tile id.
class SlamsMenuItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    static constexpr double tileWidth = 580;
    static constexpr double tileHeight = 430;

    SlamsMenuItemRenderer();
    ~SlamsMenuItemRenderer() override;

    // A std::string, the tile id; the id already shown changes nothing. The art is baked by build,
    // so the list bakes what comes into view first.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    const std::string& tileId() const { return _tileId; }
    void build() override;
    bool built() const override { return _built; }
    void dispose() override;

    // A tap on the tile (a press and release in place), with the tile id.
    platform::Listenable<std::string> selected() const { return _selected.listenable(); }
    engine::BitmapButton* button() const { return _button.get(); }

    // The art of a tile id with its texts filled as the tile shows them; null for an unknown id.
    static std::shared_ptr<platform::DisplayObjectContainer> tileArt(const std::string& tileId);

  private:
    std::any _data;
    std::string _tileId;
    bool _built = false;
    std::shared_ptr<engine::BitmapButton> _button;
    platform::ConnectionSet _buttonHandlers;
    platform::Signal<std::string> _selected;
};

}  // namespace lobwick::menus
