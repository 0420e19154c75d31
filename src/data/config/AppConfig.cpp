/*
 * Joins addresses anew at each call, so a change to gameServerUrl or contentUrlPrefix shows in the
 * next result.
 */
#include "data/config/AppConfig.h"

#include "platform/files/Paths.h"

namespace lobwick::data {

std::filesystem::path AppConfig::storageDirectory() {
    return platform::paths::storageDir();
}

std::string AppConfig::contentURL() {
    // Ends with a slash, so a file name can be appended directly.
    return contentUrlPrefix + "/db/lobwick/" + std::string(version) + "/";
}

// Uses the constexpr prodUrlPrefix, so redirecting gameServerUrl leaves this address unchanged.
std::string AppConfig::bragUrl() {
    return std::string(prodUrlPrefix) + "/r/lobwick";
}
std::string AppConfig::challengesUrl() {
    return gameServerUrl + "/api/tennis/daily/challenges";
}
std::string AppConfig::scoresUrl() {
    return gameServerUrl + "/api/tennis/daily/scores";
}
std::string AppConfig::quickChallengeUrl() {
    return gameServerUrl + "/api/tennis/quick/challenge";
}
std::string AppConfig::quickChallengesUrl() {
    return gameServerUrl + "/api/tennis/quick/challenges";
}

}  // namespace lobwick::data
