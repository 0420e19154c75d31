#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "data/vo/BestScoreClub.h"
#include "engine/vo/MatchConfig.h"
#include "menus/club/ClubTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class StandardButtonMaker;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::menus {

// One tile of the club's carousel, origin at its top-left, 580 x 440 art units: the swipe
// tutorial's button, the world-domination hint, or a pair of match halves, each open (a button
// named by its match id) or locked (a picture named "locked"). Baked once, by build.
class ClubItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    ClubItemRenderer();
    ~ClubItemRenderer() override;

    // A shared_ptr<ClubTileData>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    void build() override;
    bool built() const override { return _built; }
    const std::shared_ptr<ClubTileData>& tile() const { return _tile; }

    platform::Listenable<std::shared_ptr<engine::MatchConfig>> matchSelected() const {
        return _matchSelected.listenable();
    }
    platform::Listenable<> showTutorial() const { return _showTutorial.listenable(); }

    // Drops both signals' listeners and everything built.
    void dispose() override;

  private:
    // The art of one half as the tile fills it, before baking (open or locked by `locked`; no best score
    // without `best`).
    static std::shared_ptr<platform::DisplayObjectContainer> halfArt(const engine::MatchConfig& match,
                                                                     const data::BestScoreClub* best,
                                                                     bool upper, bool locked,
                                                                     engine::StandardButtonMaker* playButton);

    void clear();
    void buildTutorial();
    void buildHint();
    void buildPair();
    void addOpenHalf(const std::shared_ptr<engine::MatchConfig>& match,
                     const std::optional<data::BestScoreClub>& best, bool upper,
                     engine::StandardButtonMaker& playButton);
    void addLockedHalf(const engine::MatchConfig& match, bool upper);

    std::any _data;
    std::shared_ptr<ClubTileData> _tile;
    bool _built = false;
    std::vector<std::shared_ptr<engine::BitmapSprite>> _bitmaps;
    std::vector<std::shared_ptr<engine::BitmapButton>> _buttons;
    platform::Signal<std::shared_ptr<engine::MatchConfig>> _matchSelected;
    platform::Signal<> _showTutorial;
};

}  // namespace lobwick::menus
