#pragma once

#include <memory>
#include <string_view>

#include "platform/signals/Signal.h"

namespace lobwick::platform {
class LocalNotifications;
class Timer;
}  // namespace lobwick::platform

namespace lobwick::shell {

class App;

// The daily challenge's reminders: sets up the device's local notifications, asks for permission
// where the platform wants it (iOS), and replaces the reminders one, four and seven days ahead,
// their ids kept in the settings.
class NotificationsManager {
  public:
    // The unit of the reminders' delays, in seconds.
    static constexpr double DAY = 86400;
    // The permission poll on iOS.
    static constexpr double pollDelayMs = 5000;
    static constexpr int pollCount = 10;

    explicit NotificationsManager(App& app);
    virtual ~NotificationsManager();
    NotificationsManager(const NotificationsManager&) = delete;
    NotificationsManager& operator=(const NotificationsManager&) = delete;

    virtual void init();
    // Schedules again at start-up when authorisation is held.
    virtual void checkScheduledNotifications();
    // iOS only: the notification question is still to be asked after a daily match.
    virtual bool shouldAskForPermissionAfterDC() const;
    // The user accepted the reminders.
    virtual void askForPermissionAndScheduleNotifications();
    // Cancels the stored reminders, then schedules them anew.
    virtual void scheduleLocalNotifications();

    // Cancels the reminder whose id is stored under the key, and stores 0 there.
    void cancelLocalNotification(std::string_view key);
    // The last daily match ended less than a day ago (or less than a day ahead).
    bool hasPlayedDCToday() const;
    void scheduleDailyChallengeNotifications();

    // The permission poll runs.
    bool isPolling() const { return _timer != nullptr; }

  protected:
    App& _app;

  private:
    platform::LocalNotifications& service() const;
    void onPoll();
    void onPollComplete();
    void schedule(int id, std::string_view key, const char* textId, double days);

    std::unique_ptr<platform::Timer> _timer;
    platform::ConnectionSet _timerHandlers;
};

}  // namespace lobwick::shell
