#pragma once

#include <any>
#include <memory>
#include <optional>

#include "data/vo/QuickChallenge.h"
#include "menus/friends/FriendChallengeTileData.h"
#include "platform/display/Sprite.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::menus {

// One tile of the friend-challenge hub: the history, a challenge (active, pending or result by
// its statuses) or the new challenge. The art is baked into one bitmap with the buttons, pictures
// and racquet live over it; every tap goes to the hub through one of the five signals. The live
// buttons are named "playBtn", "resultBtn", "closeBtn", "newBtn" and "historyBtn".
class FriendChallengeItemRenderer : public platform::Sprite, public widgets::ItemRenderer {
  public:
    static constexpr double tileWidth = 580;
    static constexpr double tileHeight = 420;

    FriendChallengeItemRenderer();
    ~FriendChallengeItemRenderer() override;

    // A std::shared_ptr<FriendChallengeTileData>; the model already shown changes nothing.
    void setData(std::any data) override;
    const std::any& data() const override { return _data; }
    // Tiles do not animate.
    void setTick(platform::Listenable<double> tick) override;
    // Drops every listener of the five signals and frees the tile; safe to call again.
    void dispose() override;

    using Challenge = std::shared_ptr<data::QuickChallenge>;
    platform::Listenable<Challenge> playQuickChallenge() const { return _playQuickChallenge.listenable(); }
    platform::Listenable<Challenge> showQuickChallengeResult() const {
        return _showQuickChallengeResult.listenable();
    }
    platform::Listenable<Challenge> deleteQuickChallenge() const {
        return _deleteQuickChallenge.listenable();
    }
    platform::Listenable<> newChallenge() const { return _newChallenge.listenable(); }
    platform::Listenable<> showHistory() const { return _showHistory.listenable(); }

  private:
    struct Built;
    void build(const std::shared_ptr<FriendChallengeTileData>& tile);

    std::any _data;
    std::unique_ptr<Built> _built;
    platform::Signal<Challenge> _playQuickChallenge;
    platform::Signal<Challenge> _showQuickChallengeResult;
    platform::Signal<Challenge> _deleteQuickChallenge;
    platform::Signal<> _newChallenge;
    platform::Signal<> _showHistory;
};

}  // namespace lobwick::menus
