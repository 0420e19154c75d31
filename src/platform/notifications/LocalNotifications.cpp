/*
 * Keeps the process's one notification service in a function-local static and swaps it on request.
 * main() fills an empty slot with an in-memory service, so callers always get a usable reference.
 */
#include "platform/notifications/LocalNotifications.h"

#include "platform/notifications/MemoryLocalNotifications.h"

namespace lobwick::platform {

namespace {
std::shared_ptr<LocalNotifications>& installed() {
    static std::shared_ptr<LocalNotifications> service;
    return service;
}
}  // namespace

LocalNotifications& LocalNotifications::main() {
    auto& service = installed();
    if (!service) service = std::make_shared<MemoryLocalNotifications>();
    return *service;
}

std::shared_ptr<LocalNotifications> LocalNotifications::install(std::shared_ptr<LocalNotifications> service) {
    std::shared_ptr<LocalNotifications> previous = std::move(installed());
    // A null empties the slot, so the next main() builds a fresh in-memory service with nothing
    // recorded.
    installed() = std::move(service);
    return previous;
}

}  // namespace lobwick::platform
