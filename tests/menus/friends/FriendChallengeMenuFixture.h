#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "menus/friends/FriendChallengeItemRenderer.h"
#include "menus/friends/FriendChallengeMenu.h"
#include "menus/friends/FriendChallengeTileData.h"
#include "menus/friends/FriendFixture.h"
#include "nativeExtensions/network/DesktopNetwork.h"
#include "nativeExtensions/network/NetworkStatus.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "support/display/ScreenHost.h"
#include "widgets/CentredHList.h"
#include "widgets/PageIndicator.h"

namespace lobwick::menus::test {

// The hub made real over FriendTest, with the screens it leads to as fakes and a network stand-in
// that is online unless a test takes the interfaces away.
class FriendHubTest : public FriendTest {
  protected:
    void SetUp() override {
        FriendTest::SetUp();
        platform::native::NativeBridge::main().install(nativeExtensions::NetworkStatus::extensionId, network);
        nativeExtensions::NetworkStatus::reset();
        online(true);
    }
    void TearDown() override {
        FriendChallengeMenu::networkSupported = nullptr;
        FriendTest::TearDown();
        nativeExtensions::NetworkStatus::reset();
    }

    std::vector<const char*> fakeScreens() const override {
        return {"MainMenu", "FriendChallengeSelectFriendMenu", "QuickChallengeSelectPlayer",
                "FriendChallengeResultMenu", "FriendChallengeHistoryPanelsMenu"};
    }
    void registerScreens(shell::App& a) override {
        a.setScreenFactory("FriendChallengeMenu", FriendChallengeMenu::factory());
    }

    void online(bool connected) {
        std::vector<nativeExtensions::TempNetworkInterface> interfaces;
        if (connected) interfaces.emplace_back("wlan0", "Wi-Fi", 1500, true);
        network->setInterfaces(interfaces);
    }

    // Stores the challenge as it reaches the device and answers its local id: with a server id as
    // the fetch merges it (first while in progress, so the hub shows it), else as the opponent
    // picker stores a new one, with the user's match recorded when the user has played.
    int store(const std::shared_ptr<data::QuickChallenge>& c) {
        if (c->serverId != 0) {
            auto first = *c;
            first.status = "inprogress";
            quick().updateFromServer(first);
            if (c->status != "inprogress") {
                auto last = *c;
                quick().updateFromServer(last);
            }
            c->id = quick().getChallengeIDByServerID(c->serverId);
        } else {
            quick().storeNewChallenge(*c);
            if (c->you && c->you->score) quick().updateChallengePlayed(*c);
        }
        EXPECT_GT(c->id, 0);
        return c->id;
    }
    bool inMenu(int id) {
        for (const auto& c : quick().retrieveMenu())
            if (c->id == id) return true;
        return false;
    }
    // The row is marked for upload.
    bool marked(int id) {
        std::vector<int> before;
        while (auto next = quick().retrieveSync(before)) {
            if (next->id == id) return true;
            before.push_back(next->id);
        }
        return false;
    }
    // A challenge the user still has to play, one waiting for the friend, one finished.
    std::shared_ptr<data::QuickChallenge> active(std::int64_t age = 3600) {
        auto c = challenge("inprogress", "challenged", "played", age);
        c->serverId = nextServerId++;
        played(*c->friend_, 6, 4);
        return c;
    }
    std::shared_ptr<data::QuickChallenge> pending(std::int64_t age = 3600) {
        auto c = challenge("inprogress", "played", "challenged", age);
        c->serverId = nextServerId++;
        played(*c->you, 6, 3);
        return c;
    }
    std::shared_ptr<data::QuickChallenge> finishedOne(std::int64_t age = 3600) {
        auto c = challenge("complete", "winner", "loser", age);
        c->serverId = nextServerId++;
        played(*c->you, 6, 2);
        played(*c->friend_, 4, 6);
        return c;
    }

    FriendChallengeMenu& open(int showId = 0) {
        if (!app) makeApp();
        app->showFriendChallengeMenu(showId);
        settle();
        auto* hub = screen<FriendChallengeMenu>();
        EXPECT_TRUE(hub) << current();
        return *hub;
    }
    FriendChallengeMenu* hub() const { return screen<FriendChallengeMenu>(); }

    int tileCount() const { return hub() ? static_cast<int>(hub()->menu()->itemRenderers.size()) : 0; }
    int centred() const { return hub() ? hub()->menu()->currentItem : -1; }
    std::shared_ptr<FriendChallengeTileData> tile(int index) const {
        if (!hub() || index < 0 || index >= tileCount()) return nullptr;
        const std::any& d = hub()->menu()->itemRenderers[static_cast<std::size_t>(index)]->data();
        auto p = std::any_cast<std::shared_ptr<FriendChallengeTileData>>(&d);
        return p ? *p : nullptr;
    }
    // The local id of the challenge on tile `index`; 0 for the history and new-challenge tiles.
    int tileChallengeId(int index) const {
        auto t = tile(index);
        return t && t->quickChallenge ? t->quickChallenge->id : 0;
    }

    // Centres tile `index` and taps the button of that name on it, as a user would.
    bool tapOnTile(int index, const std::string& button) {
        if (!hub()) return false;
        hub()->menu()->scrollToIndexInstantly(index);
        host->step(2);
        auto renderer = std::dynamic_pointer_cast<platform::DisplayObject>(
            hub()->menu()->itemRenderers[static_cast<std::size_t>(index)]);
        auto* on = renderer ? ShippedAppTest::find(*renderer, button) : nullptr;
        if (!on) return false;
        const platform::Rectangle b = on->getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        for (const platform::DisplayObject* o = host->stage().hitTest(x, y); o; o = o->parent())
            if (o == on) {
                host->tap(x, y);
                host->step(2);
                return true;
            }
        return false;
    }
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    bool visible(const std::string& name) { return lobwick::test::findShown(*host, name) != nullptr; }

    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "friends";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }

    int nextServerId = 500;
    std::shared_ptr<nativeExtensions::DesktopNetwork> network =
        std::make_shared<nativeExtensions::DesktopNetwork>("");
};

}  // namespace lobwick::menus::test
