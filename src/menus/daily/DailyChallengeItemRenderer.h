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
#include "widgets/ItemRenderer.h"

namespace lobwick::menus {

// One tile of the daily challenge carousel: the trophy cabinet, a day's challenge in the state the
// store records for it, a syncing or unavailable placeholder, or a later day's theme. Each new
// tile data rebuilds the tile as one bitmap; today's tiles count down to the challenge's end.
class DailyChallengeItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    static constexpr double tileWidth = 580;
    static constexpr double tileHeight = 420;

    DailyChallengeItemRenderer();
    ~DailyChallengeItemRenderer() override;

    // A std::shared_ptr<DailyChallengeTileData>.
    void setData(std::any data) override;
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
    void build(const std::shared_ptr<DailyChallengeTileData>& tile);
    void startCountdown();
    void updateTime();

    std::any _data;
    std::unique_ptr<Built> _built;
    std::optional<platform::Listenable<double>> _tick;
    platform::Signal<std::shared_ptr<DailyChallengeTileData>> _playMatch;
    platform::Signal<> _showHistory;
};

}  // namespace lobwick::menus
