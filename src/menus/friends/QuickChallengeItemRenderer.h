#pragma once

#include <any>
#include <memory>
#include <vector>

#include "data/vo/QuickChallengeOpponent.h"
#include "menus/friends/SelectChallengeTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::engine {
class BitmapButton;
class StandardButtonMaker;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::menus {

// One tile of the opponent picker, origin at its top-left, 580 x 440 art units: two halves, each
// an opponent with its figure, court, difficulty and Select face baked into one button named
// "opponent<index>". A tap (press and release close together, so a drag chooses nothing) sends
// challengeSelected with that half's opponent. The record is baked on build, so a screen can bake
// its tiles one a frame.
class QuickChallengeItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    static constexpr double tileWidth = 580;
    static constexpr double tileHeight = 440;
    static constexpr double halfHeight = 220;

    QuickChallengeItemRenderer();
    ~QuickChallengeItemRenderer() override;

    // A std::shared_ptr<SelectChallengeTileData>; the record already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    void build() override;
    bool built() const override { return _built || !_tile; }
    // Tiles do not animate.
    void setTick(platform::Listenable<double> tick) override;
    // Drops challengeSelected's listeners and frees both halves; safe to call again.
    void dispose() override;

    platform::Listenable<data::QuickChallengeOpponent> challengeSelected() const {
        return _challengeSelected.listenable();
    }

  private:
    // The art of one half as the tile fills it, before baking.
    static std::shared_ptr<platform::DisplayObjectContainer> halfArt(
        const data::QuickChallengeOpponent& opponent, bool top, engine::StandardButtonMaker& selectButton);
    void clear();
    void addHalf(const data::QuickChallengeOpponent& opponent, int index, bool top,
                 engine::StandardButtonMaker& selectButton);

    std::any _data;
    std::shared_ptr<SelectChallengeTileData> _tile;
    std::vector<std::shared_ptr<engine::BitmapButton>> _halves;
    bool _built = false;
    platform::Signal<data::QuickChallengeOpponent> _challengeSelected;
};

}  // namespace lobwick::menus
