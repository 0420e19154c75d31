#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/friends/FaceBookLoginFailed.h"
#include "menus/friends/FriendChallengeInstructions.h"
#include "menus/friends/FriendFixture.h"
#include "menus/friends/FriendLogin.h"
#include "nativeExtensions/network/DesktopNetwork.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "support/display/ScreenHost.h"

namespace lobwick::menus::test {

// The two login screens real over the application, the main menu and the hub as fakes; a phone's
// platform word (the desktop's skips the social network), no session open, a login the social
// network accepts, and a network stand-in that is online.
class FriendLoginTest : public FriendTest {
  protected:
    void SetUp() override {
        nativeExtensions::NetworkStatus::reset();
        FriendTest::SetUp();
        data::AppConfig::platform = "android";
        facebook->setSession(false);
        platform::native::NativeBridge::main().install(nativeExtensions::NetworkStatus::extensionId, network);
        // Chosen again now that the stand-in is there, whatever start-up asked before.
        nativeExtensions::NetworkStatus::reset();
        online(true);
    }
    void TearDown() override {
        FriendLogin::resetNetwork();
        FriendTest::TearDown();
        nativeExtensions::NetworkStatus::reset();
    }

    std::vector<const char*> fakeScreens() const override { return {"MainMenu", "FriendChallengeMenu"}; }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("FriendChallengeInstructions", [](shell::App& app, const shell::ScreenArgs& args) {
            return std::make_shared<FriendChallengeInstructions>(&app.uiTick(), &app, app.storeManager(),
                                                                 args.challengeId);
        });
        a.setScreenFactory("FaceBookLoginFailed", [](shell::App& app, const shell::ScreenArgs&) {
            return std::make_shared<FaceBookLoginFailed>(&app.uiTick(), &app, app.storeManager());
        });
    }

    void online(bool connected) {
        network->setInterfaces(std::vector<nativeExtensions::TempNetworkInterface>{
            nativeExtensions::TempNetworkInterface("wlan0", "Wi-Fi", 1500, connected)});
    }
    // A device whose network information cannot be read, and reads as no connection.
    void unsupportedNetwork() {
        FriendLogin::network() = {[] { return false; }, [] { return false; }};
    }

    void openInstructions(int challengeId = 0) {
        if (!app) makeApp();
        app->showFacebookLogin(challengeId);
        settle();
        EXPECT_EQ(current(), "FriendChallengeInstructions");
    }
    void openFailed() {
        if (!app) makeApp();
        app->showFacebookLoginFailed();
        settle();
        EXPECT_EQ(current(), "FaceBookLoginFailed");
    }
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    // A tap, the answers of the social network, and the screen change they cause.
    void tapAndSettle(const std::string& name) {
        EXPECT_TRUE(tap(name)) << name;
        host->step(3);
        settle();
    }
    void back() {
        host->pressBack();
        host->step(2);
        settle();
    }
    int calls(const std::string& method) const {
        int n = 0;
        for (const auto& c : platform::native::NativeBridge::main().calls())
            n += c.method == method;
        return n;
    }
    int openSessionCalls() const { return calls(nativeExtensions::Facebook::NativeMethods::openSession); }

    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }

    std::shared_ptr<nativeExtensions::DesktopNetwork> network =
        std::make_shared<nativeExtensions::DesktopNetwork>("");
};

}  // namespace lobwick::menus::test
