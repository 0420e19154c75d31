#pragma once

#include <any>
#include <memory>
#include <string>

#include "data/utils/Date.h"
#include "data/vo/DailyMatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::menus {

// One placed result in the history of best daily results: its day, court, the user's character,
// the position with its rank graph, the trophy and the score, baked into one bitmap. Results with
// a region get the current tile; older ones (ported, or placed without a region) the older tile.
class DailyChallengeHistoryItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    static constexpr double tileWidth = 580;
    static constexpr double tileHeight = 420;

    DailyChallengeHistoryItemRenderer();
    ~DailyChallengeHistoryItemRenderer() override;

    // A std::shared_ptr<data::DailyMatchConfig>; the tile drawn before is dropped first.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // Nothing on the tile moves: the clock is not kept.
    void setTick(platform::Listenable<double>) override {}
    void dispose() override;

    // The character art of the history: a woman in the clip named for the other hand, a man in
    // the clip of his own hand.
    static std::shared_ptr<platform::DisplayObjectContainer> getCharacterClip(
        const engine::PlayerConfig& player);

    // The art of a result, filled as the tile shows it, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> tileArt(const data::DailyMatchConfig& result);

    // "23 Aug 19": the day, the short month and the year of the century, in local time.
    static std::string dateText(data::Date date);

  private:
    std::any _data;
    bool _created = false;
    std::shared_ptr<engine::BitmapSprite> _background;
};

}  // namespace lobwick::menus
