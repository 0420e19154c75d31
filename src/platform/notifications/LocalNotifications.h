#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotification.h"
#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {

// The device's local notification service. One is installed for the process, like the link
// opener: the program puts the desktop's file stand-in in a window run; headless runs and tests
// use the in-memory stand-in, which is also what answers while none is installed.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;

    virtual bool isSupported() const = 0;
    // Starts the platform's side; a notification that launched the app is reported from here.
    virtual void initialise() = 0;
    virtual void setup(bool showWhileActive, const std::vector<NotificationChannel>& channels) = 0;
    // Not const: asking is what a stand-in counts as a poll.
    virtual bool isAuthorised() = 0;
    // The system asks the user; the answer shows in later isAuthorised calls.
    virtual void requestAuthorisation() = 0;
    // A notification of the same id replaces the one scheduled before.
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;

    // A notification arrived while the app was running; its payload text.
    Listenable<std::string> received() const { return _received.listenable(); }
    // The user opened the app from a notification; its payload text.
    Listenable<std::string> selected() const { return _selected.listenable(); }

    // The installed service (the in-memory stand-in until one is installed).
    static LocalNotifications& main();
    // Installs a service (null restores the default); answers the one it replaces.
    static std::shared_ptr<LocalNotifications> install(std::shared_ptr<LocalNotifications> service);

  protected:
    Signal<std::string> _received;
    Signal<std::string> _selected;
};

// Installs a service for one scope (tests).
class ScopedLocalNotifications {
  public:
    explicit ScopedLocalNotifications(std::shared_ptr<LocalNotifications> service)
        : _previous(LocalNotifications::install(std::move(service))) {}
    ~ScopedLocalNotifications() { LocalNotifications::install(std::move(_previous)); }
    ScopedLocalNotifications(const ScopedLocalNotifications&) = delete;
    ScopedLocalNotifications& operator=(const ScopedLocalNotifications&) = delete;

  private:
    std::shared_ptr<LocalNotifications> _previous;
};

}  // namespace lobwick::platform
