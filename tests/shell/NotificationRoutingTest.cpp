/*
 * Launches the App several times over one storage directory and checks how local notifications
 * decide the first screen. A call of run() is one launch: it drops the app and settings store of
 * the launch before, installs a notification service, builds a new app with named screens and
 * makes the start-up calls in order. The tests move the clock between launches, so that a reminder
 * scheduled by one is due at the next, and then compare the screens made and the clicks reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "platform/display/Sprite.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "platform/notifications/MemoryLocalNotifications.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "shell/ViewContainer.h"
#include "support/ShippedStrings.h"

namespace lobwick::shell {
namespace {

// A screen that only says which class it was made for.
class NamedScreen : public ViewContainer {
  public:
    NamedScreen(App& app, std::string name)
        : ViewContainer(&app.uiTick(), &app, app.storeManager()), name(std::move(name)) {}
    void prepare() override {}
    const std::string name;
};

class NotificationRoutingTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The platform is a static value shared with other tests, so it is kept here and put back
        // in TearDown.
        savedPlatform = data::AppConfig::platform;
        data::AppConfig::platform = "android";
    }
    void TearDown() override {
        // The app goes first because it holds a pointer to the stores, and the settings store is
        // closed before the base fixture tears down.
        app.reset();
        stores.settingsStore.reset();
        data::AppConfig::platform = savedPlatform;
        DataTest::TearDown();
    }

    // One run of the program up to its first screen, over the stores in the storage directory.
    void run(std::shared_ptr<platform::LocalNotifications> service) {
        // The old app and store are gone before the new ones open, so the new launch starts from
        // what the last one left in storage.
        app.reset();
        stores.settingsStore.reset();
        made.clear();
        platform::LocalNotifications::install(std::move(service));
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        App::Parts parts;
        parts.root = std::make_shared<platform::Sprite>();
        parts.uiTick = &tick;
        parts.storeManager = &stores;
        app = std::make_unique<App>(std::move(parts));
        // Cleared once the App is built, so that the error log keeps no pointer to an app that a
        // later run destroys.
        data::ErrorLog::app = nullptr;
        // The factories outlive this loop. Capturing the pointer by value is enough, as it points
        // to a string literal.
        for (const char* name : {"MainMenu", "DailyChallengeMenu"})
            app->setScreenFactory(name, [this, name](App& a, const ScreenArgs&) {
                made.push_back(name);
                return std::make_shared<NamedScreen>(a, name);
            });
        app->notifications = std::make_unique<NotificationsManager>(*app);
        // Start-up's order: the listeners, the managers, the extensions, then completion.
        app->showSplash();
        app->addNotificationsListeners();
        app->notifications->init();
        app->notifications->checkScheduledNotifications();
        app->startupComplete();
        // Fifty ticks of 0.1 add up to 5, which covers the splash and the change to the first
        // screen before a test reads what was made.
        for (int frame = 0; frame < 50; ++frame)
            tick.dispatch(0.1);
    }
    std::vector<std::string> clickedTypes() const {
        std::vector<std::string> out;
        for (const auto& e : sink->events("Notification clicked"))
            out.push_back(e.params.at("type").text());
        return out;
    }

    test::ShippedStringsStore strings;
    data::StoreManager stores;
    platform::Signal<double> tick;
    std::unique_ptr<App> app;
    std::vector<std::string> made;
    std::string savedPlatform;
    platform::ScopedLocalNotifications scopedService{nullptr};
};

TEST_F(NotificationRoutingTest, AReminderDueSinceTheLastRunOpensTheDailyChallenge) {
    const auto file = dir / "notifications.json";
    run(std::make_shared<platform::FileLocalNotifications>());
    EXPECT_EQ(made, std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(std::filesystem::exists(file)) << "kept in the storage directory";

    // The delay is 4 * 86400 = 345600 s and the extra second puts the launch past it. The
    // seven-day reminder is still ahead, so a single click is expected below.
    clock.advance(4 * 86400.0 + 1);  // the four-day reminder came due
    run(std::make_shared<platform::FileLocalNotifications>());
    EXPECT_EQ(made, std::vector<std::string>{"DailyChallengeMenu"});
    EXPECT_EQ(clickedTypes(), std::vector<std::string>{"dcLocalNotification"});
    // This start scheduled both reminders again, counting from now.
    platform::FileLocalNotifications after(file);
    // Two and not three, because no daily match has been stored and the one-day reminder depends
    // on one.
    ASSERT_EQ(after.entries().size(), 2u);
    // The four-day entry of the first launch would be due one second ago, so it would fail here if
    // it had been kept.
    for (const auto& e : after.entries())
        EXPECT_GT(e.due, clock.wallSeconds() + 86400);

    // An hour later the new reminders are still ahead. This also shows that the click handled by
    // the launch before is not delivered again.
    clock.advance(3600);
    run(std::make_shared<platform::FileLocalNotifications>());
    EXPECT_EQ(made, std::vector<std::string>{"MainMenu"}) << "nothing due: the usual first screen";
}

TEST_F(NotificationRoutingTest, ADamagedFileStartsAsUsual) {
    // The text breaks off inside an object, so it does not parse. The temporary stream closes at
    // the end of the statement, which puts the text on disk before the launch reads it.
    std::ofstream(dir / "notifications.json") << "{\"notifications\": [{";
    run(std::make_shared<platform::FileLocalNotifications>());
    EXPECT_EQ(made, std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(clickedTypes().empty());
    platform::FileLocalNotifications after(dir / "notifications.json");
    EXPECT_EQ(after.entries().size(), 2u) << "rewritten with this start's reminders";
}

TEST_F(NotificationRoutingTest, AnUnsupportedServiceIsNotListenedTo) {
    auto service = std::make_shared<platform::MemoryLocalNotifications>();
    service->setSupported(false);
    run(service);
    service->deliverSelected(R"({"type":"dcLocalNotification"})");
    EXPECT_FALSE(app->isTherePushNotification);

    // The same payload on a supported service does reach the app, so the false above comes from
    // the service not being listened to and not from the payload.
    auto supported = std::make_shared<platform::MemoryLocalNotifications>();
    run(supported);
    supported->deliverReceived(R"({"type":"dcLocalNotification"})");
    EXPECT_TRUE(app->isTherePushNotification) << "kept, though too late to route";
    EXPECT_EQ(app->pushNotificationData.type, "dcLocalNotification");
}

}  // namespace
}  // namespace lobwick::shell
