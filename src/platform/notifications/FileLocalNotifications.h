#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotifications.h"

namespace lobwick::platform {

// The desktop's notification service. The desktop shows no notifications; what is scheduled is
// kept in a file with its due time on the wall clock, and at the next start the earliest one
// that has come due is reported as selected, as if the user had opened the app from it.
// Authorisation is always held.
class FileLocalNotifications final : public LocalNotifications {
  public:
    static constexpr const char* fileName = "notifications.json";

    // The file: notifications.json in the storage directory when none is given.
    explicit FileLocalNotifications(std::filesystem::path file = {});

    bool isSupported() const override { return true; }
    // Takes the notifications that have come due out of the file (they were shown while the app
    // was away) and reports the earliest as selected. Only the first call does.
    void initialise() override;
    void setup(bool, const std::vector<NotificationChannel>&) override {}
    bool isAuthorised() override { return true; }
    void requestAuthorisation() override {}
    void schedule(const LocalNotification& notification) override;
    void cancel(int id) override;

    std::filesystem::path file() const;

    struct Entry {
        LocalNotification notification;
        // Seconds of Unix time.
        double due = 0;
    };
    // What the file holds, in its order (read on first use).
    const std::vector<Entry>& entries();

  private:
    void load();
    void save();

    std::filesystem::path _file;
    std::optional<std::vector<Entry>> _entries;
    bool _initialised = false;
};

}  // namespace lobwick::platform
