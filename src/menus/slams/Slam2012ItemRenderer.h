#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "data/vo/BestResultSlam.h"
#include "data/vo/SeedConfig.h"
#include "menus/slams/SlamTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapButton;
class StandardButtonMaker;
}  // namespace lobwick::engine

namespace lobwick::menus {

// One tile of a 2012 slam's carousel: two seeds, each half a button that chooses its player.
// Baked by build, a half a call (the top first).
class Slam2012ItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    Slam2012ItemRenderer();
    ~Slam2012ItemRenderer() override;

    // A shared_ptr<SlamTileData>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    void build() override;
    bool built() const override { return _bottom != nullptr; }
    void dispose() override;

    // A half was tapped: its seed.
    platform::Listenable<data::SeedConfig> playerSelected() const { return _playerSelected.listenable(); }

    const std::shared_ptr<SlamTileData>& tile() const { return _tile; }
    const std::shared_ptr<engine::BitmapButton>& topHalf() const { return _top; }
    const std::shared_ptr<engine::BitmapButton>& bottomHalf() const { return _bottom; }

    // A half's art filled for its seed and record, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> halfArt(
        bool top, const data::SeedConfig& seed, const std::optional<data::BestResultSlam>& best,
        const std::string& trophy, const engine::StandardButtonMaker* maker);
    // The line under a normal half's name: the round reached, or " -" without a played record.
    static std::string bestMessage(const std::optional<data::BestResultSlam>& best);

  private:
    std::shared_ptr<engine::BitmapButton> makeHalf(bool top, const data::SeedConfig& seed,
                                                   const std::optional<data::BestResultSlam>& best,
                                                   const engine::StandardButtonMaker& maker);

    std::any _data;
    std::shared_ptr<SlamTileData> _tile;
    std::shared_ptr<engine::BitmapButton> _top;
    std::shared_ptr<engine::BitmapButton> _bottom;
    platform::ConnectionSet _buttons;
    platform::Signal<data::SeedConfig> _playerSelected;
};

}  // namespace lobwick::menus
