#pragma once

#include <any>
#include <memory>
#include <optional>

#include "engine/vo/PlayerConfig.h"
#include "menus/daily/DailyChallengeTileData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/LazyItems.h"

namespace lobwick::menus {

// One tile of the daily challenge carousel: the trophy cabinet, a day's challenge in the state the
// store records for it, a syncing or unavailable placeholder, or a later day's theme. Each new
// tile data rebuilds the tile as one bitmap; today's tiles count down to the challenge's end.
class DailyChallengeItemRenderer : public platform::Sprite, public widgets::LazyItemRenderer {
  public:
    static constexpr double tileWidth = 580;
    static constexpr double tileHeight = 420;

    // A lazy tile bakes its first data only on build (the carousel's tiles out of view wait); once
    // baked, each new data rebakes it at once, as an eager tile does with every data.
    explicit DailyChallengeItemRenderer(bool lazy = false);
    ~DailyChallengeItemRenderer() override;

    // A std::shared_ptr<DailyChallengeTileData>.
    void setData(std::any data) override;
    void build() override;
    bool built() const override { return !_pending; }
    const std::any& data() const override { return _data; }
    void setTick(platform::Listenable<double> tick) override;
    void dispose() override;

    // The play button of today's unplayed challenge, with the tile's data.
    platform::Listenable<std::shared_ptr<DailyChallengeTileData>> playMatch() const {
        return _playMatch.listenable();
    }
    // The cabinet's history button.
    platform::Listenable<> showHistory() const { return _showHistory.listenable(); }

    static std::shared_ptr<platform::DisplayObjectContainer> getCharacterClipLeft(
        const engine::PlayerConfig&);
    static std::shared_ptr<platform::DisplayObjectContainer> getCharacterClipRight(
        const engine::PlayerConfig&);

  private:
    struct Built;
    void bake(const std::shared_ptr<DailyChallengeTileData>& tile);
    void startCountdown();
    void updateTime();

    bool _lazy = false;
    // A tile data taken and not baked yet.
    bool _pending = false;
    std::any _data;
    std::unique_ptr<Built> _built;
    std::optional<platform::Listenable<double>> _tick;
    platform::Signal<std::shared_ptr<DailyChallengeTileData>> _playMatch;
    platform::Signal<> _showHistory;
};

// The carousel's tiles: those in view are baked first, the rest as they come near or the carousel
// rests.
class LazyDailyChallengeItemRenderer : public DailyChallengeItemRenderer {
  public:
    LazyDailyChallengeItemRenderer() : DailyChallengeItemRenderer(true) {}
};

}  // namespace lobwick::menus
