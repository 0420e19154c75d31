// The game service of a run: the application's start-up reaches the desktop's native side through
// the wrapper, and its messages arrive through the main loop between frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Lobwick.h"
#include "app/LobwickFixture.h"
#include "data/config/AppConfig.h"
#include "data/db/AchievementsStore.h"
#include "data/services/AchievementService.h"
#include "data/services/Achievements.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "nativeExtensions/gameCenter/DesktopGameCenter.h"
#include "nativeExtensions/gameCenter/GameCenter.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/NativeBridge.h"
#include "shell/App.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

using data::Achievements;
using nativeExtensions::DesktopGameCenter;
using nativeExtensions::GameCenter;
using platform::native::NativeBridge;

// Runs the whole application against a scripted native side. The side is installed before any test
// calls Lobwick::create, so the start-up already finds it under the wrapper's extension id.
class GameCenterRun : public test::LobwickFixture {
  protected:
    void SetUp() override {
        LobwickFixture::SetUp();
        // The bridge and the GameCenter wrapper are global to the process, so whatever an earlier
        // test left in them is cleared before this side goes in.
        NativeBridge::main().reset();
        side = std::make_shared<DesktopGameCenter>(dir.path());
        std::string why;
        // The service accepts the sign-in and already holds one achievement at 100, which the
        // start-up must carry over into the local store.
        ASSERT_TRUE(side->configure(nlohmann::json::parse(R"({"supported": true, "signIn": "accept",
            "achievements": [{"id": ")" + std::string(Achievements::ace) +
                                                          R"(", "value": 100}], "delayMs": 50})"),
                                    why))
            << why;
        NativeBridge::main().install(GameCenter::extensionId, side);
        GameCenter::reset();
    }
    void TearDown() override {
        // The application shuts down first, while the wrapper and the bridge it talks to are still
        // in place.
        LobwickFixture::TearDown();
        GameCenter::reset();
        NativeBridge::main().reset();
    }
    data::StoreManager& stores() { return *main->app().storeManager(); }

    std::shared_ptr<platform::RecordingAnalyticsSink> events =
        std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped{events};
    std::shared_ptr<DesktopGameCenter> side;
};

TEST_F(GameCenterRun, TheStartUpSignsInLoadsTheListAndAFailingMessageIsLoggedWhileTheLoopGoesOn) {
    main = Lobwick::create(host, {});
    // Ten frames at 60 a second are about 167 ms, enough for the start-up steps and a 50 ms
    // answer.
    host.step(10);  // the stores open, then the answers wait their 50 ms
    ASSERT_NE(main->app().storeManager(), nullptr);
    EXPECT_TRUE(GameCenter::isAuthenticated());
    EXPECT_EQ(stores().achievementsStore->retrieve(Achievements::ace), 1) << "unlocked on the service";
    EXPECT_FALSE(stores().achievementService->loading());

    // The native side has lost the player meanwhile: the next report is refused with
    // "NotAuthenticated", which fails in the wrapper's handling of it.
    side->scenario.signIn = DesktopGameCenter::Outcome::no;
    // A second context under the same id makes the native side try its sign-in again without the
    // wrapper, which goes on believing the player is signed in.
    auto other = platform::native::ExtensionContext::create(GameCenter::extensionId);
    other->call("GC_authenticateLocalPlayer");
    stores().achievementService->achievementComplete(Achievements::bagel);
    // Taken before the failing message arrives, so the count of exactly ten more frames shows that
    // the error did not stop the loop.
    const auto frame = host.frameCount();
    host.step(10);
    bool logged = false;
    for (const auto& e : events->errors())
        logged |= e.message.find(GameCenter::notAuthenticatedText) != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(host.frameCount(), frame + 10);
    EXPECT_TRUE(GameCenter::isAuthenticated()) << "the message changes no state";

    // The loop still delivers: the next report is answered.
    side->scenario.signIn = DesktopGameCenter::Outcome::yes;
    other->call("GC_authenticateLocalPlayer");
    stores().achievementService->returnFromBackground();
    host.step(10);
    stores().achievementService->achievementComplete(Achievements::hitWinner);
    // The report is pending straight after the call; the answer needs 50 ms, so only the ten
    // frames that follow can clear it.
    EXPECT_EQ(stores().achievementService->sending(), std::optional<std::string>(Achievements::hitWinner));
    host.step(10);
    EXPECT_FALSE(stores().achievementService->sending());
}

}  // namespace
}  // namespace lobwick
