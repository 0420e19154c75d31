#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BitmapFrame.h"
#include "menus/friends/FriendInfo.h"
#include "menus/friends/FriendMessageDialog.h"
#include "nativeExtensions/facebook/FBFriend.h"
#include "platform/core/WorkerPool.h"
#include "platform/math/Point.h"
#include "platform/signals/Signal.h"
#include "shell/App.h"
#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class StandardButton;
class UpdateableBitmapSprite;
}  // namespace lobwick::engine

namespace lobwick::platform {
class DisplayObjectContainer;
}

namespace lobwick::widgets {
class BackButton;
class CentredList;
class ProfilePic;
}  // namespace lobwick::widgets

namespace lobwick::menus {

// The first step of a new friend challenge: the user's social network friends, those with the
// game first, at most MAX_FRIENDS of them. The centred friend is challenged (an unsaved challenge
// handed to the opponent picker) when the friend has the game, else invited; the social network's
// own dialog invites several friends at once.
class FriendChallengeSelectFriendMenu : public shell::ViewContainer {
  public:
    static constexpr int MAX_FRIENDS = 30;
    static constexpr double kRowHeight = 54;
    static constexpr double kListWidth = 675;
    static constexpr double kListHeight = 375;
    // The window's top-left corner, where the background draws the list's card and centred band.
    static constexpr double kListX = -552;
    static constexpr double kListY = -215;

    FriendChallengeSelectFriendMenu(platform::Signal<double>* tick, shell::App* app,
                                    data::StoreManager* storeManager);
    ~FriendChallengeSelectFriendMenu() override;

    // The background, the list and pictures, the buttons, then the loading overlay, a piece each,
    // its vignette drawn on a worker meanwhile; prepare asks the social network.
    bool prepareAhead() override;
    void prepare() override;
    void start() override;
    void stop() override;
    void dispose() override;

    widgets::CentredList* list() const { return _list.get(); }
    // The rows shown, in display order.
    const std::vector<std::shared_ptr<FriendInfo>>& tileData() const { return _tileData; }
    const std::shared_ptr<FriendInfo>& currentFriend() const { return _currentFriend; }
    const std::optional<nativeExtensions::FBFriend>& userInfo() const { return _userInfo; }
    // What the background's count of friends playing says.
    std::string friendsPlayingText() const;
    // What the open message panel says; empty when none is open.
    const std::string& messageText() const { return _message.text(); }
    widgets::ProfilePic* youPic() const { return _youPic.get(); }
    widgets::ProfilePic* friendPic() const { return _friendPic.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void buildList();
    void buildButtons();
    void showLoading();
    std::shared_ptr<engine::BitmapSprite> vignette();
    void removeLoading();
    void leaveFriendList();

    void friendListLoaded(const std::vector<nativeExtensions::FBFriend>& friends);
    void friendListFailed();
    void userInfoLoaded(const nativeExtensions::FBFriend& user);
    void friendChanged(int index);

    void challenge();
    void inviteFriend();
    void inviteMore();
    void requestDialogComplete();
    void requestDialogFailed();
    void back();

    std::optional<nativeExtensions::FBFriend> _userInfo;
    std::vector<nativeExtensions::FBFriend> _friendList;
    std::vector<std::shared_ptr<FriendInfo>> _tileData;
    std::shared_ptr<FriendInfo> _currentFriend;

    std::shared_ptr<platform::DisplayObjectContainer> _backgroundArt;
    std::shared_ptr<engine::UpdateableBitmapSprite> _background;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<engine::BitmapButton> _inviteFriendsBtn;
    std::shared_ptr<engine::StandardButton> _selectBtn;
    std::shared_ptr<engine::StandardButton> _inviteBtn;
    std::shared_ptr<widgets::CentredList> _list;
    std::shared_ptr<widgets::ProfilePic> _youPic;
    std::shared_ptr<widgets::ProfilePic> _friendPic;
    std::shared_ptr<platform::Sprite> _loadingOverlay;
    FriendMessageSlot _message{*this};
    int _prepared = 0;
    std::unique_ptr<platform::WorkerPool> _bakePool;
    std::future<engine::BitmapFrame> _vignetteBake;
    // Where the background's placeholders put the controls.
    platform::Point _invitePlace, _playPlace, _youPlace, _friendPlace;
    double _playScale = 1, _youWidth = 0, _friendWidth = 0;

    // The first friend-list answer only; the user's record until stop.
    platform::ConnectionSet _friendListAnswers;
    platform::ConnectionSet _userInfoAnswers;
};

}  // namespace lobwick::menus
