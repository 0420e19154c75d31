/*
 * Keeps daily challenge reminders booked on the device, with the id of each held in the settings
 * store. A scheduling pass first cancels what the stored ids name and then books the reminders
 * again, so repeated passes replace the old set. When the user accepts on iOS before authorisation
 * is held, a timer polls for it and the pass runs once it is found; otherwise the pass runs at
 * once.
 */
#include "shell/NotificationsManager.h"

#include <cmath>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/Platform.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "engine/utils/StringsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/math/Numbers.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/time/Timer.h"
#include "shell/App.h"
#include "shell/PushNotificationType.h"

namespace lobwick::shell {

namespace {

constexpr const char* kTitle = "Lobwick";
constexpr const char* kIcon = "ic_stat_notification";
constexpr const char* kChannelId = "lobwick";
constexpr const char* kChannelName = "Lobwick";

// Borrowed pointer, null when the store manager or its settings store is missing; every caller
// tests it before use.
data::SettingsStore* settingsOf(const App& app) {
    auto* stores = app.storeManager();
    return stores ? stores->settingsStore.get() : nullptr;
}

bool isIos() {
    return data::AppConfig::platform == data::Platform::ios;
}

}  // namespace

NotificationsManager::NotificationsManager(App& app) : _app(app) {}

NotificationsManager::~NotificationsManager() = default;

platform::LocalNotifications& NotificationsManager::service() const {
    return platform::LocalNotifications::main();
}

// A std::exception thrown during set-up ends here as a logged warning, so the caller carries on
// without notifications.
void NotificationsManager::init() {
    try {
        auto& notifications = service();
        notifications.initialise();
        if (!notifications.isSupported()) return;
        notifications.setup(true, {{kChannelId, kChannelName}});
        // Without authorisation the question waits for the first daily challenge.
        if (notifications.isAuthorised()) notifications.requestAuthorisation();
    } catch (const std::exception& e) {
        platform::log::warning("NotificationsManager", std::string("set-up failed: ") + e.what());
    }
}

void NotificationsManager::checkScheduledNotifications() {
    auto& notifications = service();
    if (notifications.isSupported() && notifications.isAuthorised()) scheduleLocalNotifications();
}

bool NotificationsManager::shouldAskForPermissionAfterDC() const {
    if (!isIos()) return false;
    auto& notifications = service();
    if (notifications.isAuthorised()) return false;
    auto* settings = settingsOf(_app);
    if (!settings) return false;
    // A missing count or flag reads NaN: neither asked nor accepted.
    return !(settings->retrieve(data::Id::askedNotificationPermissionDCCount) > 0) &&
           settings->retrieve(data::Id::acceptedNotificationPermissionBefore) != 1;
}

void NotificationsManager::askForPermissionAndScheduleNotifications() {
    auto& notifications = service();
    if (!notifications.isSupported()) return;
    // Stored before the system's answer is known, so shouldAskForPermissionAfterDC returns false
    // from now on, even if the user then refuses.
    if (auto* settings = settingsOf(_app)) settings->store(data::Id::acceptedNotificationPermissionBefore, 1);
    if (!isIos() || notifications.isAuthorised()) {
        scheduleLocalNotifications();
        return;
    }
    if (_timer) return;  // already polling
    // Ten ticks of 5000 ms give the user about 50 seconds to answer.
    _timer = std::make_unique<platform::Timer>(pollDelayMs, pollCount, _app.timers());
    _timerHandlers.add(_timer->timer.add([this] { onPoll(); }));
    _timerHandlers.add(_timer->timerComplete.add([this] { onPollComplete(); }));
    _timer->start();
    notifications.requestAuthorisation();
}

void NotificationsManager::onPoll() {
    if (!service().isAuthorised()) return;
    // Polling ends without an event once the user has answered yes.
    _timer->stop();
    _timerHandlers.clear();
    scheduleLocalNotifications();
    // Makes isPolling false again and lets a later request start a new poll.
    _timer.reset();
}

// Runs when the ticks are used up: it reports the outcome and drops the timer, but schedules
// nothing.
void NotificationsManager::onPollComplete() {
    platform::Analytics::main().logEvent(service().isAuthorised() ? "Notifications allowed"
                                                                  : "Notifications denied");
    _timerHandlers.clear();
    _timer.reset();
}

void NotificationsManager::scheduleLocalNotifications() {
    if (!service().isSupported()) return;
    cancelLocalNotification(data::Id::firstNotification);
    cancelLocalNotification(data::Id::secondNotification);
    cancelLocalNotification(data::Id::thirdNotification);
    scheduleDailyChallengeNotifications();
}

void NotificationsManager::cancelLocalNotification(std::string_view key) {
    auto* settings = settingsOf(_app);
    if (!settings) return;
    const int id = platform::toInt32(settings->retrieve(key));
    // Zero is what a cancelled key holds, so cancelling twice reaches the service only once.
    if (id <= 0) return;
    settings->store(key, 0);
    service().cancel(id);
}

bool NotificationsManager::hasPlayedDCToday() const {
    auto* settings = settingsOf(_app);
    if (!settings) return false;
    const double last = settings->retrieve(data::Id::lastDailyChallengePlayedDate);
    // Written as a negated comparison so that NaN is turned away along with zero.
    if (!(last > 0)) return false;
    // The setting is in seconds and the clock in milliseconds. A match 23 hours ago gives 0.96,
    // truncated to 0, so true; one 30 hours ago gives 1.25, truncated to 1, so false.
    const double spanMs = data::Date::now().time - last * 1000;
    return std::trunc(spanMs / 86400000) == 0;
}

void NotificationsManager::scheduleDailyChallengeNotifications() {
    // The one-day reminder is booked only for someone who has just played; the other two are
    // booked on every pass.
    if (hasPlayedDCToday()) schedule(997, data::Id::firstNotification, "NotificationDC", 1);
    schedule(998, data::Id::secondNotification, "NotificationDC2", 4);
    schedule(999, data::Id::thirdNotification, "NotificationDC3", 7);
}

void NotificationsManager::schedule(int id, std::string_view key, const char* textId, double days) {
    platform::LocalNotification notification;
    notification.id = id;
    notification.title = kTitle;
    notification.body = engine::StringsStore::get(textId);
    notification.icon = kIcon;
    // Days become seconds: 4 days give 4 * 86400 = 345600.
    notification.delaySeconds = days * DAY;
    notification.payload = nlohmann::json{{"type", PushNotificationType::dcLocalNotification}}.dump();
    service().schedule(notification);
    // The stored id is how a later pass finds this reminder to cancel it.
    if (auto* settings = settingsOf(_app)) settings->store(key, id);
}

}  // namespace lobwick::shell
