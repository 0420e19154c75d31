#pragma once

namespace lobwick::shell {

class App;

// Reminder notifications as the shell needs them. Until reminders are built this is the least
// that start-up and the navigator ask.
class NotificationsManager {
  public:
    explicit NotificationsManager(App& app) : _app(app) {}
    virtual ~NotificationsManager() = default;

    virtual void init() {}
    virtual void checkScheduledNotifications() {}
    // iOS only: the notification question is still to be asked after a daily match.
    virtual bool shouldAskForPermissionAfterDC() const { return false; }
    virtual void scheduleLocalNotifications() {}

  protected:
    App& _app;
};

}  // namespace lobwick::shell
