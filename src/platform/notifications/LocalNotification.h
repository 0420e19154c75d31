#pragma once

#include <string>

namespace lobwick::platform {

// One local notification as the app schedules it.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    // The small icon's resource name.
    std::string icon;
    double delaySeconds = 0;
    // Handed back, as it was given, when the notification is received or selected.
    std::string payload;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// A channel notifications are posted to (Android groups them by channel).
struct NotificationChannel {
    std::string id;
    std::string name;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

}  // namespace lobwick::platform
