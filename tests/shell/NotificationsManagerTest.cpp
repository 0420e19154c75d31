/*
 * Checks which reminders NotificationsManager schedules and cancels and when it asks for
 * permission, against an in-memory service that records its calls. The fixture puts a settable
 * clock, a timer queue and a new settings store under a real App, and fresh() resets storage,
 * clock, service and app for a table row. Stored ids link one start to the next: what one start
 * schedules, the following one cancels by the ids in the settings. The iOS tests move clock and
 * timers together, since the manager polls for authorisation on the timer queue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/db/SettingsStore.h"
#include "data/services/StoreManager.h"
#include "platform/display/Sprite.h"
#include "platform/math/Numbers.h"
#include "platform/notifications/MemoryLocalNotifications.h"
#include "platform/time/TimerQueue.h"
#include "shell/App.h"
#include "shell/NotificationsManager.h"
#include "support/ShippedStrings.h"

namespace lobwick::shell {
namespace {

using platform::LocalNotification;
using platform::MemoryLocalNotifications;

class NotificationsManagerTest : public data::test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // Read before fresh(), which overwrites the platform with android.
        savedPlatform = data::AppConfig::platform;
        fresh();
    }
    void TearDown() override {
        app.reset();
        stores.settingsStore.reset();
        data::AppConfig::platform = savedPlatform;
        DataTest::TearDown();
    }
    // A new install on Android with a new notification service: one case of a table.
    void fresh() {
        // The app and the store are closed before the directory is emptied, so no database file is
        // removed under an open connection.
        app.reset();
        stores.settingsStore.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            std::filesystem::remove_all(entry.path());
        // Clock time 0 is kStartSeconds in wall time, so after a row advances by 30 the stored
        // date is kStartSeconds + 30.
        clock.set(0);
        sink->clear();
        data::AppConfig::platform = "android";
        service = std::make_shared<MemoryLocalNotifications>();
        // Installed before the app is made, so that the new manager works with this row's service
        // and not with the last one's.
        platform::LocalNotifications::install(service);
        stores.settingsStore = std::make_unique<data::SettingsStore>();
        app = makeApp();
    }

    // Builds an app over the stores and service as they stand. Called on its own, without fresh(),
    // it acts as a restart that finds the settings of the run before.
    std::unique_ptr<App> makeApp() {
        App::Parts parts;
        parts.root = std::make_shared<platform::Sprite>();
        parts.uiTick = &tick;
        parts.storeManager = &stores;
        parts.timers = &timers;
        auto made = std::make_unique<App>(std::move(parts));
        data::ErrorLog::app = nullptr;
        made->notifications = std::make_unique<NotificationsManager>(*made);
        return made;
    }
    // What start-up asks of the manager.
    void start() {
        app->notifications->init();
        app->notifications->checkScheduledNotifications();
    }
    // The clock moves first and the due timers then run in one pass at the new time. A step longer
    // than the polling period therefore has to catch up on several polls within that pass.
    void advanceSeconds(double s) {
        clock.advance(s);
        timers.runDue(platform::monotonicMs());
    }
    // A setting with no stored value reads as NaN, which is equal to nothing, so the tests check
    // for absence with std::isnan.
    double setting(std::string_view key) { return stores.settingsStore->retrieve(key); }
    int storedId(std::string_view key) { return platform::toInt32(setting(key)); }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> out;
        for (const auto& r : sink->records())
            if (r.kind == platform::AnalyticsRecord::Kind::Event) out.push_back(r.name);
        return out;
    }
    // "schedule 998 345600", "cancel 997", ...
    std::vector<std::string> scheduling() const {
        // Calls of other kinds are left out and the order is kept, so a test can compare the whole
        // list at once. The delay is cut to whole seconds.
        std::vector<std::string> out;
        for (const auto& c : service->calls()) {
            if (c.name == "schedule")
                out.push_back("schedule " + std::to_string(c.notification.id) + " " +
                              std::to_string(static_cast<long long>(c.notification.delaySeconds)));
            else if (c.name == "cancel")
                out.push_back("cancel " + std::to_string(c.notification.id));
        }
        return out;
    }

    std::shared_ptr<MemoryLocalNotifications> service;
    platform::ScopedLocalNotifications scopedService{nullptr};
    test::ShippedStringsStore strings;
    data::StoreManager stores;
    platform::TimerQueue timers;
    platform::Signal<double> tick;
    // Declared after the stores, timers and tick whose addresses it holds, so it is also destroyed
    // before them.
    std::unique_ptr<App> app;
    std::string savedPlatform;
};

// The reminders with ids 998 and 999 are scheduled in each row, four days (345600 s) and seven
// days (604800 s) ahead. The one-day reminder 997 joins them only if the last daily match ended
// less than 24 h ago: 23 * 3600 = 82800 s is inside the limit and exactly 86400 s is already
// outside. An end that lies ahead of the clock counts as recent, and a stored 0 counts as long
// ago.
TEST_F(NotificationsManagerTest, TheRemindersFollowTheLastDailyMatch) {
    const struct {
        const char* name;
        std::optional<double> lastPlayed;  // seconds of Unix time; none: never played
        std::vector<std::string> calls;
        int first;
    } cases[] = {
        {"never played", std::nullopt, {"schedule 998 345600", "schedule 999 604800"}, 0},
        {"ended 23 h ago",
         kStartSeconds - 23 * 3600,
         {"schedule 997 86400", "schedule 998 345600", "schedule 999 604800"},
         997},
        {"ended 24 h ago", kStartSeconds - 24 * 3600, {"schedule 998 345600", "schedule 999 604800"}, 0},
        {"ended 23 h ahead (the clock moved back)",
         kStartSeconds + 23 * 3600,
         {"schedule 997 86400", "schedule 998 345600", "schedule 999 604800"},
         997},
        {"a stored 0", 0.0, {"schedule 998 345600", "schedule 999 604800"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Skipped for the first row, so the manager meets a setting without a value there and a
        // real 0 in the last row.
        if (c.lastPlayed) stores.settingsStore->store(data::Id::lastDailyChallengePlayedDate, *c.lastPlayed);
        start();
        EXPECT_EQ(scheduling(), c.calls);
        EXPECT_EQ(storedId(data::Id::firstNotification), c.first);
        EXPECT_EQ(setting(data::Id::secondNotification), 998);
        EXPECT_EQ(setting(data::Id::thirdNotification), 999);
    }
}

TEST_F(NotificationsManagerTest, EachReminderCarriesItsTextTitleIconAndTheDailyPayload) {
    // A match that ended a minute ago brings out all three reminders, so that each text can be
    // checked.
    stores.settingsStore->store(data::Id::lastDailyChallengePlayedDate, kStartSeconds - 60);
    start();
    const auto scheduled = service->scheduledCalls();
    ASSERT_EQ(scheduled.size(), 3u);
    // In scheduling order: the one-day, the four-day and the seven-day reminder.
    const char* texts[] = {"NotificationDC", "NotificationDC2", "NotificationDC3"};
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(scheduled[i].body, strings.texts.at(texts[i]));
        // Without this check a shipped text that is empty would match an empty body and pass.
        EXPECT_FALSE(scheduled[i].body.empty());
        EXPECT_EQ(scheduled[i].title, "Lobwick");
        EXPECT_EQ(scheduled[i].icon, "ic_stat_notification");
        // Compared as parsed JSON, so spacing in the payload does not matter, while an extra key
        // would fail.
        EXPECT_EQ(nlohmann::json::parse(scheduled[i].payload),
                  (nlohmann::json{{"type", "dcLocalNotification"}}));
    }
    // Set up to show while the app is active, on the one channel.
    EXPECT_TRUE(service->showsWhileActive());
    EXPECT_EQ(service->channels(), (std::vector<platform::NotificationChannel>{{"lobwick", "Lobwick"}}));
}

TEST_F(NotificationsManagerTest, ASecondStartCancelsTheStoredRemindersAndCountsFromItself) {
    stores.settingsStore->store(data::Id::lastDailyChallengePlayedDate, kStartSeconds - 23 * 3600);
    start();
    // From 23 h to 25 h the match crosses the 24 h limit, so the second start cancels 997 and does
    // not schedule it again.
    clock.advance(2 * 3600);  // the daily match now ended 25 h ago
    // Drops the calls of the first start from the record, so the list compared below belongs to
    // the second start alone.
    service->clearCalls();
    app = makeApp();
    start();
    EXPECT_EQ(scheduling(), (std::vector<std::string>{"cancel 997", "cancel 998", "cancel 999",
                                                      "schedule 998 345600", "schedule 999 604800"}));
    // The id that was cancelled and not renewed is written back as 0, which the next start takes
    // as nothing to cancel.
    EXPECT_EQ(setting(data::Id::firstNotification), 0);
    EXPECT_EQ(service->pending().size(), 2u);
}

TEST_F(NotificationsManagerTest, OnlyAStoredIdAboveZeroIsCancelled) {
    stores.settingsStore->store(data::Id::firstNotification, 0);
    stores.settingsStore->store(data::Id::thirdNotification, 999);
    // The negative id is not cancelled and does not survive either, since scheduling writes 998
    // over it.
    stores.settingsStore->store(data::Id::secondNotification, -4);
    app->notifications->scheduleLocalNotifications();
    EXPECT_EQ(service->cancelledIds(), std::vector<int>{999});
    EXPECT_EQ(setting(data::Id::secondNotification), 998) << "scheduled afresh";
}

TEST_F(NotificationsManagerTest, StartUpWithoutAuthorisationAsksNothingAndSchedulesNothing) {
    // The platform is Android here. A start without authorisation stays silent on it as well and
    // leaves the question to other calls.
    service->deny();
    start();
    EXPECT_EQ(service->requests(), 0);
    EXPECT_TRUE(service->scheduledCalls().empty());
    // With authorisation held, start-up asks again (a no-op for the user) and schedules.
    service->grant();
    start();
    EXPECT_EQ(service->requests(), 1);
    EXPECT_EQ(service->scheduledCalls().size(), 2u);
}

TEST_F(NotificationsManagerTest, AnUnsupportedServiceIsLeftAloneAndNoSettingIsWritten) {
    service->setSupported(false);
    start();
    app->notifications->askForPermissionAndScheduleNotifications();
    app->notifications->scheduleLocalNotifications();
    // A positive stored id would be cancelled on a supported service, so the call that follows
    // tests cancelling as well as scheduling.
    stores.settingsStore->store(data::Id::thirdNotification, 999);
    app->notifications->scheduleLocalNotifications();
    // Any number of initialise calls may be recorded, but a request, schedule or cancel call fails
    // the test.
    for (const auto& c : service->calls())
        EXPECT_EQ(c.name, "initialise");
    // Still without a value although the permission call was made above, so that call gave up
    // before it stored the acceptance.
    EXPECT_TRUE(std::isnan(setting(data::Id::acceptedNotificationPermissionBefore)));
    EXPECT_TRUE(std::isnan(setting(data::Id::secondNotification)));
    EXPECT_EQ(setting(data::Id::thirdNotification), 999) << "not cancelled";
    EXPECT_FALSE(app->notifications->isPolling());
}

// The first two rows show that a missing count and a stored 0 both mean not asked yet. Each later
// row changes one condition of the first, and that one alone is enough to make the question not
// due: an asked count of 1, an earlier acceptance, authorisation already held, or a platform other
// than iOS.
TEST_F(NotificationsManagerTest, TheQuestionAfterADailyMatchIsOnlyDueOnIosForAUserNotAskedYet) {
    const struct {
        const char* name;
        const char* platform;
        bool authorised;
        double askedCount;  // NaN: never stored
        double accepted;
        bool due;
    } cases[] = {
        {"iOS, a new user", "ios", false, NAN, NAN, true},
        {"iOS, asked count 0", "ios", false, 0, 0, true},
        {"iOS, already asked", "ios", false, 1, NAN, false},
        {"iOS, accepted before", "ios", false, NAN, 1, false},
        {"iOS, authorised", "ios", true, NAN, NAN, false},
        {"Android", "android", false, NAN, NAN, false},
        {"desktop", "desktop", false, NAN, NAN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Set after fresh(), which puts android back. The app is built by then, so the manager has
        // to read the platform at the time of the call.
        data::AppConfig::platform = c.platform;
        if (c.authorised)
            service->grant();
        else
            service->deny();
        if (!std::isnan(c.askedCount))
            stores.settingsStore->store(data::Id::askedNotificationPermissionDCCount, c.askedCount);
        if (!std::isnan(c.accepted))
            stores.settingsStore->store(data::Id::acceptedNotificationPermissionBefore, c.accepted);
        EXPECT_EQ(app->notifications->shouldAskForPermissionAfterDC(), c.due);
    }
}

TEST_F(NotificationsManagerTest, TheEndOfADailyMatchSchedulesAtOnceOffIosAndWaitsForTheQuestionOnIos) {
    for (const char* platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        fresh();
        data::AppConfig::platform = platform;
        // Denied on both platforms. Off iOS this does not hold back the reminders after a daily
        // match, although it does hold them back at start-up.
        service->deny();
        clock.advance(30);
        app->endDailyChallengeMatch(nullptr, nullptr, true);
        // The date has to be stored before the reminders are scheduled. The Android list below
        // proves the order, as 997 would be missing if no date were found.
        EXPECT_EQ(setting(data::Id::lastDailyChallengePlayedDate), kStartSeconds + 30);
        if (std::string(platform) == "ios") {
            EXPECT_TRUE(service->scheduledCalls().empty());
        } else {
            // Played just now: all three, the first a day ahead.
            EXPECT_EQ(scheduling(), (std::vector<std::string>{"schedule 997 86400", "schedule 998 345600",
                                                              "schedule 999 604800"}));
        }
        EXPECT_EQ(service->requests(), 0) << "no question";
    }
}

// The polls fall at 5, 10 and 15 s after the question. At 4.9 s there is none, the step of 5.1 s
// reaches 10 s and brings two, and the last step brings the third, which finds the authorisation
// and schedules.
TEST_F(NotificationsManagerTest, OnIosTheAcceptedQuestionPollsEveryFiveSecondsUntilAuthorised) {
    data::AppConfig::platform = "ios";
    service->grantAfterPolls(3);
    app->notifications->askForPermissionAndScheduleNotifications();
    // Written as soon as the user says yes, before the service has authorised anything.
    EXPECT_EQ(setting(data::Id::acceptedNotificationPermissionBefore), 1);
    EXPECT_EQ(service->requests(), 1);
    EXPECT_TRUE(app->notifications->isPolling());
    advanceSeconds(4.9);
    EXPECT_EQ(service->polls(), 0);
    advanceSeconds(5 + 0.1);  // 10 s: two polls
    EXPECT_EQ(service->polls(), 2);
    EXPECT_TRUE(service->scheduledCalls().empty());
    advanceSeconds(5);  // the third poll finds it
    EXPECT_EQ(scheduling(), (std::vector<std::string>{"schedule 998 345600", "schedule 999 604800"}));
    EXPECT_FALSE(app->notifications->isPolling());
    // Room for twelve more polls, so a timer that was still running would show in the count.
    advanceSeconds(60);
    EXPECT_EQ(service->polls(), 3) << "polling stopped";
    EXPECT_EQ(service->scheduledCalls().size(), 2u) << "scheduled once";
    // The timer is taken off the queue when polling ends, and is not merely ignored when it fires.
    EXPECT_EQ(timers.scheduled(), 0u);
    EXPECT_TRUE(eventNames().empty()) << "neither allowed nor denied";
}

TEST_F(NotificationsManagerTest, OnIosADeniedQuestionIsReportedAfterTheTenthPoll) {
    data::AppConfig::platform = "ios";
    service->deny();
    app->notifications->askForPermissionAndScheduleNotifications();
    // While a poll is running, a second call neither sends another request nor starts a second
    // timer, which would double the polls and reach the tenth too early.
    app->notifications->askForPermissionAndScheduleNotifications();  // a second yes: one poll only
    EXPECT_EQ(service->requests(), 1);
    // 45.5 s cover the polls from 5 to 45 s, which makes nine. The next step ends at 50.5 s and so
    // takes in the tenth.
    advanceSeconds(45.5);
    EXPECT_TRUE(eventNames().empty()) << "nine polls";
    advanceSeconds(5);
    EXPECT_EQ(eventNames(), std::vector<std::string>{"Notifications denied"});
    EXPECT_FALSE(app->notifications->isPolling());
    // Polling ended with the report, so a further minute must not add a second one.
    advanceSeconds(60);
    EXPECT_EQ(eventNames().size(), 1u);
    EXPECT_TRUE(service->scheduledCalls().empty());
}

TEST_F(NotificationsManagerTest, OffIosOrAuthorisedTheAcceptedQuestionSchedulesAtOnce) {
    for (const char* platform : {"android", "ios"}) {
        SCOPED_TRACE(platform);
        fresh();
        data::AppConfig::platform = platform;
        service->grant();
        app->notifications->askForPermissionAndScheduleNotifications();
        // Two reminders, because fresh() leaves no daily match stored. They are scheduled within
        // the call, with no request and no timer.
        EXPECT_EQ(service->scheduledCalls().size(), 2u);
        EXPECT_FALSE(app->notifications->isPolling());
        EXPECT_EQ(service->requests(), 0);
    }
}

TEST_F(NotificationsManagerTest, AManagerGoneWhilePollingLeavesNoTimerBehind) {
    data::AppConfig::platform = "ios";
    service->deny();
    app->notifications->askForPermissionAndScheduleNotifications();
    // Destroys the manager along with the app while its poll is still queued.
    app.reset();
    EXPECT_EQ(timers.scheduled(), 0u);
    // A callback left in the queue would now run against a destroyed manager, so time is moved
    // well past several polling periods.
    EXPECT_NO_THROW(advanceSeconds(60));
}

}  // namespace
}  // namespace lobwick::shell
