#pragma once

#include <memory>

#include "shell/ViewContainer.h"

namespace lobwick::engine {
class BitmapButton;
class BitmapSprite;
class SteppedBitmap;
}  // namespace lobwick::engine

namespace lobwick::widgets {
class BackButton;
class ProfilePic;
}  // namespace lobwick::widgets

namespace lobwick::nativeExtensions {
struct FBFriend;
}

namespace lobwick::menus {

// How friend challenges work, with the social network's login. A login that opens a session goes
// on to the hub at the challenge this screen was shown for; one that cannot start or is refused
// goes to the login-failed screen. On the desktop, which has no social network, the login button
// goes straight to the hub.
class FriendChallengeInstructions : public shell::ViewContainer {
  public:
    FriendChallengeInstructions(platform::Signal<double>* tick, shell::App* app,
                                data::StoreManager* storeManager, int challengeId = 0);
    ~FriendChallengeInstructions() override;

    void prepare() override;
    bool prepareAhead() override;
    void start() override;
    void stop() override;
    void dispose() override;

    int challengeId() const { return _challengeId; }
    widgets::ProfilePic* profilePic() const { return _profilePic.get(); }
    widgets::ProfilePic* profilePicSmall() const { return _profilePicSmall.get(); }

  protected:
    void handleBackButton(platform::Event& event) override;

  private:
    void buildBackground();
    void login();
    void onSessionOpen();
    void onSessionNotOpen();
    void onUserInfo(const nativeExtensions::FBFriend& user);
    void endPictureRequest();
    void back();

    const int _challengeId;
    std::shared_ptr<engine::BitmapSprite> _background;
    // The backdrop's picture being drawn by prepareAhead, until placed; the art's places for the
    // button and the pictures.
    std::unique_ptr<engine::SteppedBitmap> _baking;
    platform::DisplayObjectPtr _nextPlace, _bigPlace, _smallPlace;
    std::shared_ptr<widgets::BackButton> _backBtn;
    std::shared_ptr<engine::BitmapButton> _loginBtn;
    std::shared_ptr<widgets::ProfilePic> _profilePic;
    std::shared_ptr<widgets::ProfilePic> _profilePicSmall;
    // The user's own record, asked for the pictures: heard until its answer or the screen's stop.
    platform::ConnectionSet _pictureRequest;
};

}  // namespace lobwick::menus
