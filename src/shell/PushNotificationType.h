/*
 * Holds the strings written as "type" in payloads; changing one also changes what must be matched
 * when a payload is read.
 */
#pragma once

namespace lobwick::shell {

// The "type" of a notification's payload.
struct PushNotificationType {
    static constexpr const char* challengeLocalNotification = "challengeLocalNotification";
    static constexpr const char* challengePushNotification = "challengePushNotification";
    static constexpr const char* slamPushNotification = "slamPushNotification";
    static constexpr const char* dcLocalNotification = "dcLocalNotification";
};

}  // namespace lobwick::shell
