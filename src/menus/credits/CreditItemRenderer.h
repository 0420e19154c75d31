#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "data/vo/CreditConfig.h"
#include "menus/credits/CreditTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::widgets {
class VScroll;
}

namespace lobwick::menus {

// One page of the credits carousel, baked once by build: two people drawn as dressed characters
// with their names and titles, or the disclaimer, whose message scrolls inside its frame.
class CreditItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    CreditItemRenderer();
    ~CreditItemRenderer() override;

    // Given before the data: the disclaimer's scroller runs on it.
    void setTick(platform::Listenable<double> tick) override { _tick = tick; }
    // A shared_ptr<const CreditTileData>; the page it already shows changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    void build() override;
    bool built() const override { return _built; }
    void dispose() override;

    // The character art of a person: the clip of their own hand on the left of a page, the other
    // hand's on the right.
    static std::string characterClassName(const data::CreditConfig& credit, bool second);

    const std::shared_ptr<const CreditTileData>& page() const { return _page; }
    const std::shared_ptr<engine::BitmapSprite>& background() const { return _background; }
    const std::shared_ptr<widgets::VScroll>& scroller() const { return _scroller; }
    // The character classes drawn for player1 and player2 (empty when that person is hidden).
    const std::string& characterClass(int person) const { return _characters[person == 2 ? 1 : 0]; }

  private:
    void buildCredits();
    void buildDisclaimer();

    std::any _data;
    std::shared_ptr<const CreditTileData> _page;
    std::optional<platform::Listenable<double>> _tick;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::VScroll> _scroller;
    std::shared_ptr<engine::BitmapSprite> _message;
    std::string _characters[2];
    bool _built = false;
};

}  // namespace lobwick::menus
