#pragma once

#include <string>

namespace lobwick::shell {

// The payload texts of the notifications that carry data: a JSON object with "type" and "data".
class PushNotificationHandler {
  public:
    static std::string createChallengeLocalNotification(const std::string& challengeId);
    static std::string createChallengePushNotification(const std::string& challengeId);
    static std::string createSlamPushNotification(int slamId);
};

}  // namespace lobwick::shell
