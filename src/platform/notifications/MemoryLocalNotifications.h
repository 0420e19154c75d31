#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotifications.h"

namespace lobwick::platform {

// The notification service of headless runs and tests: nothing leaves the process. Authorisation
// is granted, denied, or given at the n-th poll after the first request; every call is recorded.
class MemoryLocalNotifications final : public LocalNotifications {
  public:
    struct Call {
        // "initialise", "setup", "requestAuthorisation", "schedule" or "cancel".
        std::string name;
        // The notification of a schedule; only its id for a cancel.
        LocalNotification notification;
    };

    void setSupported(bool supported) { _supported = supported; }
    void grant();
    void deny();
    // Not held until a request; then the n-th poll after it, and every later one, finds it held.
    void grantAfterPolls(int polls);

    bool isSupported() const override { return _supported; }
    void initialise() override;
    void setup(bool showWhileActive, const std::vector<NotificationChannel>& channels) override;
    bool isAuthorised() override;
    void requestAuthorisation() override;
    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;

    // What the app would hear from the device.
    void deliverReceived(const std::string& payload) { _received.dispatch(payload); }
    void deliverSelected(const std::string& payload) { _selected.dispatch(payload); }

    const std::vector<Call>& calls() const { return _calls; }
    std::vector<LocalNotification> scheduledCalls() const;
    std::vector<int> cancelledIds() const;
    void clearCalls() { _calls.clear(); }
    // The notifications scheduled and not cancelled, by id.
    const std::map<int, LocalNotification>& pending() const { return _pending; }
    bool showsWhileActive() const { return _showWhileActive; }
    const std::vector<NotificationChannel>& channels() const { return _channels; }
    // Authorisation queries since the first request.
    int polls() const { return _polls; }
    int requests() const { return _requests; }

  private:
    enum class Answer { granted, denied, afterPolls };

    bool _supported = true;
    Answer _answer = Answer::granted;
    int _grantAt = 0;
    int _polls = 0;
    int _requests = 0;
    bool _showWhileActive = false;
    std::vector<NotificationChannel> _channels;
    std::vector<Call> _calls;
    std::map<int, LocalNotification> _pending;
};

}  // namespace lobwick::platform
