/*
 * Stands in for a device by keeping state in members: each state-changing call of the interface is
 * appended to one log, and the queries filter that log by call name. Authorisation follows a
 * preset answer, which the poll-counting mode combines with the request count. Scheduled
 * notifications also go into a map by id.
 */
#include "platform/notifications/MemoryLocalNotifications.h"

namespace lobwick::platform {

void MemoryLocalNotifications::grant() {
    _answer = Answer::granted;
}

void MemoryLocalNotifications::deny() {
    _answer = Answer::denied;
}

void MemoryLocalNotifications::grantAfterPolls(int polls) {
    _answer = Answer::afterPolls;
    _grantAt = polls;
    // Restarts the count, so polls made under an earlier setting don't bring the grant forward.
    _polls = 0;
}

void MemoryLocalNotifications::initialise() {
    _calls.push_back({"initialise", {}});
}

void MemoryLocalNotifications::setup(bool showWhileActive, const std::vector<NotificationChannel>& channels) {
    _showWhileActive = showWhileActive;
    _channels = channels;
    _calls.push_back({"setup", {}});
}

bool MemoryLocalNotifications::isAuthorised() {
    switch (_answer) {
        case Answer::granted:
            return true;
        case Answer::denied:
            return false;
        case Answer::afterPolls:
            // Polls before the first request are refused without being counted.
            if (_requests == 0) return false;
            // With _grantAt 3, the first two polls after the request give false and the third
            // true.
            return ++_polls >= _grantAt;
    }
    return false;
}

void MemoryLocalNotifications::requestAuthorisation() {
    ++_requests;
    _calls.push_back({"requestAuthorisation", {}});
}

void MemoryLocalNotifications::schedule(const LocalNotification& notification) {
    // The map keeps just the latest notification per id, while the log below keeps each call.
    _pending[notification.id] = notification;
    _calls.push_back({"schedule", notification});
}

void MemoryLocalNotifications::cancel(int id) {
    _pending.erase(id);
    // An id that was not pending is logged as well.
    LocalNotification cancelled;
    cancelled.id = id;
    _calls.push_back({"cancel", cancelled});
}

std::vector<LocalNotification> MemoryLocalNotifications::scheduledCalls() const {
    std::vector<LocalNotification> out;
    for (const auto& c : _calls)
        if (c.name == "schedule") out.push_back(c.notification);
    return out;
}

std::vector<int> MemoryLocalNotifications::cancelledIds() const {
    std::vector<int> out;
    for (const auto& c : _calls)
        if (c.name == "cancel") out.push_back(c.notification.id);
    return out;
}

}  // namespace lobwick::platform
