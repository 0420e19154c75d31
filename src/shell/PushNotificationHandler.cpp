/*
 * Builds notification payloads as compact JSON text, pairing a type constant with the one id the
 * receiver needs under "data".
 */
#include "shell/PushNotificationHandler.h"

#include <nlohmann/json.hpp>

#include "shell/PushNotificationType.h"

namespace lobwick::shell {

// For the id "a1" the text is {"data":{"challengeId":"a1"},"type":"challengeLocalNotification"},
// as the library sorts keys.
std::string PushNotificationHandler::createChallengeLocalNotification(const std::string& challengeId) {
    return nlohmann::json{{"type", PushNotificationType::challengeLocalNotification},
                          {"data", {{"challengeId", challengeId}}}}
        .dump();
}

std::string PushNotificationHandler::createChallengePushNotification(const std::string& challengeId) {
    return nlohmann::json{{"type", PushNotificationType::challengePushNotification},
                          {"data", {{"challengeId", challengeId}}}}
        .dump();
}

// The id is written as a JSON number, not a string.
std::string PushNotificationHandler::createSlamPushNotification(int slamId) {
    return nlohmann::json{{"type", PushNotificationType::slamPushNotification},
                          {"data", {{"slamId", slamId}}}}
        .dump();
}

}  // namespace lobwick::shell
