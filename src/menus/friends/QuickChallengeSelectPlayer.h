#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/vo/QuickChallenge.h"
#include "menus/friends/ListPlayerInfo.h"
#include "platform/display/Sprite.h"
#include "platform/math/Point.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapSprite;
class StandardButton;
struct MatchConfig;
}  // namespace lobwick::engine

namespace lobwick::widgets {
class BackButton;
class CentredList;
class ProfilePic;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The last screen before a friend-challenge match: a list of the friend-challenge characters of
// the computer opponent's gender, the centred one's ratings and figure, and Next, which plays the
// challenge's one set with that character.
class QuickChallengeSelectPlayer : public shell::ViewContainer {
  public:
    QuickChallengeSelectPlayer(platform::Signal<double>* tick, shell::App* app,
                               data::StoreManager* storeManager, int challengeId);
    ~QuickChallengeSelectPlayer() override;

    // Made with the local id of the challenge to play.
    static shell::ScreenFactory factory();

    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    // --- what a look at the screen needs (tests) ---
    const std::shared_ptr<data::QuickChallenge>& challenge() const { return _challenge; }
    const std::vector<std::shared_ptr<ListPlayerInfo>>& tileData() const { return _tileData; }
    const std::shared_ptr<ListPlayerInfo>& currentPlayer() const { return _currentPlayer; }
    widgets::CentredList* list() const { return _list.get(); }
    const std::string& positionKey() const { return _positionKey; }

    // A character's stats panel, filled, before it is baked.
    static std::shared_ptr<platform::DisplayObjectContainer> panelArt(const ListPlayerInfo& info);

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void setData();
    void playerChanged(int index);
    void nextSelected();
    std::shared_ptr<engine::MatchConfig> matchConfig(const std::shared_ptr<engine::PlayerConfig>& character);
    void back();

    int _challengeId;
    std::shared_ptr<data::QuickChallenge> _challenge;
    std::string _positionKey;
    bool _scrollAtStart = false;
    std::vector<std::shared_ptr<ListPlayerInfo>> _tileData;
    std::shared_ptr<ListPlayerInfo> _currentPlayer;

    std::shared_ptr<engine::BitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<engine::StandardButton> _nextBtn;
    std::shared_ptr<widgets::CentredList> _list;
    std::shared_ptr<engine::BitmapSprite> _fade;
    std::shared_ptr<platform::Sprite> _fadeHolder;
    // Holds the shown stats panel, over the fade and under the buttons.
    std::shared_ptr<platform::Sprite> _panelHolder;
    std::shared_ptr<widgets::ProfilePic> _friendPic;
    platform::Point _attributesAt;
    platform::Point _listAt;
    platform::Point _fadeAt;
};

}  // namespace lobwick::menus
