#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "data/vo/BestScoreWorldDom.h"
#include "engine/vo/MatchConfig.h"
#include "menus/worldDom/WorldDomTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class StandardButtonMaker;
}  // namespace lobwick::engine

namespace lobwick::menus {

// One tile of the world-domination carousel: the slams hint, a locked level baked whole, or an
// open level's banner with a button per match.
class WorldDomItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    WorldDomItemRenderer();
    ~WorldDomItemRenderer() override;

    // A shared_ptr<WorldDomTileData>; the record already shown changes nothing. The tile is drawn
    // by build, so a ladder of many levels draws only what comes into view.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // Draws the tile for the record once; nothing when it is drawn already or has no record.
    void build() override;
    bool built() const override { return _built; }
    void dispose() override;

    // A half of an open level was tapped.
    platform::Listenable<std::shared_ptr<engine::MatchConfig>> matchSelected() const {
        return _matchSelected.listenable();
    }

    const std::shared_ptr<WorldDomTileData>& tile() const { return _tile; }
    const std::shared_ptr<engine::BitmapSprite>& background() const { return _background; }
    const std::shared_ptr<engine::BitmapButton>& match1Btn() const { return _match1Btn; }
    const std::shared_ptr<engine::BitmapButton>& match2Btn() const { return _match2Btn; }

    // The art of an open half, filled as the tile shows it (before it is baked): won or not, its
    // stars, the play button when a maker is given.
    static std::shared_ptr<platform::DisplayObjectContainer> openHalfArt(
        bool top, const engine::MatchConfig& match, const std::optional<data::BestScoreWorldDom>& best,
        const engine::StandardButtonMaker* maker);
    // The art of a half of a locked level.
    static std::shared_ptr<platform::DisplayObjectContainer> lockedHalfArt(bool top,
                                                                           const engine::MatchConfig& match,
                                                                           int level);
    // "LEVEL n" in the banner art.
    static std::shared_ptr<platform::DisplayObjectContainer> levelArt(int level);
    // The best-score line of a half: "-" without a best result.
    static std::string bestScoreMessage(const std::optional<data::BestScoreWorldDom>& best);
    // What a locked level asks for: the level before it won.
    static std::string lockedMessage(int level);

  private:
    std::shared_ptr<engine::BitmapButton> makeHalf(bool top,
                                                   const std::shared_ptr<engine::MatchConfig>& match,
                                                   const std::optional<data::BestScoreWorldDom>& best,
                                                   const engine::StandardButtonMaker& maker);
    static std::shared_ptr<platform::DisplayObjectContainer> fillHalf(
        const std::string& className, const engine::MatchConfig& match, const std::string& message,
        const engine::StandardButtonMaker* maker);

    std::any _data;
    std::shared_ptr<WorldDomTileData> _tile;
    bool _built = false;
    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<engine::BitmapButton> _match1Btn;
    std::shared_ptr<engine::BitmapButton> _match2Btn;
    platform::ConnectionSet _buttons;
    platform::Signal<std::shared_ptr<engine::MatchConfig>> _matchSelected;
};

}  // namespace lobwick::menus
