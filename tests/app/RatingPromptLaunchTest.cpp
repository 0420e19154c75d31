// The program turns the rating prompt on in its extensions' step and hands it the toolkit's
// dialog, so a won match ended through the navigator comes back under the rate dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/Lobwick.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "engine/vo/Score.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/RatingPromptManager.h"
#include "shell/Splash.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

class RatingPromptLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPrefix = data::AppConfig::contentUrlPrefix;
        // Nothing to download from: every download fails at once.
        data::AppConfig::contentUrlPrefix = "https://127.0.0.1:1";
        platform::paths::setStorageDir(dir.path());
        data::ErrorLog::resetSession();
    }
    void TearDown() override {
        if (main) main->shutdown();
        main.reset();
        data::AppConfig::contentUrlPrefix = savedPrefix;
        platform::paths::setStorageDir({});
    }
    // The front-most object of that name on the stage.
    platform::DisplayObject* find(const std::string& name) {
        platform::DisplayObject* found = nullptr;
        std::function<void(platform::DisplayObject&)> walk = [&](platform::DisplayObject& o) {
            if (o.name() == name) found = &o;
            if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&o))
                for (int i = 0; i < c->numChildren(); ++i)
                    walk(*c->getChildAt(i));
        };
        walk(host.stage());
        return found;
    }

    test::TempDir dir{"rating"};
    platform::HeadlessHost host;
    std::shared_ptr<platform::RecordingAnalyticsSink> events =
        std::make_shared<platform::RecordingAnalyticsSink>();
    platform::ScopedAnalyticsSink scoped{events};
    std::shared_ptr<Lobwick> main;
    std::string savedPrefix;
};

TEST_F(RatingPromptLaunchTest, PromptsStartWithTheExtensionsStepAndAWonMatchComesBackUnderTheDialog) {
    main = Lobwick::create(host, {});
    host.step();
    ASSERT_EQ(main->step(), 2);
    // Past onboarding, so the first screen is the hub and the match ends through the navigator.
    main->app().storeManager()->settingsStore->store(data::Id::tutorialCompleted, 1);
    EXPECT_FALSE(shell::RatingPromptManager::isRatingPromptEnabled());
    host.step();
    ASSERT_EQ(main->step(), 3);
    EXPECT_TRUE(shell::RatingPromptManager::isRatingPromptEnabled());

    shell::App& app = main->app();
    for (int i = 0; i < 600 && (dynamic_cast<shell::Splash*>(app.currentView()) || app.isChangingScreen());
         ++i)
        host.step();
    ASSERT_FALSE(app.isChangingScreen());
    app.hideHostessOverlay();
    const engine::Score two{.sets = 2}, one{.sets = 1};
    app.endMatch(&two, &one, false);
    for (int i = 0; i < 600 && app.isChangingScreen() && !find("rateDialog"); ++i)
        host.step();
    ASSERT_TRUE(find("rateDialog"));
    EXPECT_EQ(events->events("Rating showed").size(), 1u);
    for (int i = 0; i < 600 && app.isChangingScreen() && events->events("Rating showed").size() < 2; ++i)
        host.step();
    EXPECT_EQ(events->events("Rating showed").size(), 2u) << "shown once the fade is over";
}

}  // namespace
}  // namespace lobwick
