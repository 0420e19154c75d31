#pragma once

#include "data/config/BuildSettings.h"
#include "data/utils/Date.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lobwick::data {

// What the build fixes. Values come from the build settings (cmake/AppSettings.cmake); the
// variables can be changed at run time by start-up and tests.
class AppConfig {
  public:
    // Set once at start-up by the settings store.
    static inline std::string deviceId;
    static inline bool IsFriendsChallengeEnabled = buildconfig::friendsChallengeEnabled;

    static constexpr std::string_view version = buildconfig::version;
    static constexpr std::string_view build = buildconfig::build;
    static constexpr Date buildDate{buildconfig::buildDateSeconds * 1000.0};
    static constexpr std::int32_t quickChallengeLimit = buildconfig::quickChallengeLimit;
    static constexpr std::array<std::string_view, 3> availableLanguages{"en", "fr", "es"};
    // Platform and store words: build settings, changeable for tests and demos.
    static inline std::string platform{buildconfig::platform};
    static inline std::string store{buildconfig::store};
    static constexpr std::string_view languageSuffix = "/";

    // The private storage directory (platform paths); pictures are cached there too.
    static std::filesystem::path storageDirectory();
    static std::filesystem::path cacheDirectory() { return storageDirectory(); }

    static constexpr std::string_view prodUrlPrefix = buildconfig::prodUrlPrefix;
    // The game server's base address; a setting, so the program and tests can point it at a
    // local game server.
    static inline std::string gameServerUrl{buildconfig::prodUrlPrefix};
    // The content server's base address; a setting, so tests can point it at a loopback server.
    static inline std::string contentUrlPrefix{buildconfig::contentUrlPrefix};
    static std::string contentURL();
    static std::string bragUrl();
    static std::string challengesUrl();
    static std::string scoresUrl();
    static std::string quickChallengeUrl();
    static std::string quickChallengesUrl();
    static constexpr std::string_view rateUrl = buildconfig::rateUrl;
    static constexpr std::string_view moreGamesUrl = buildconfig::moreGamesUrl;

    // Service identifiers: build secrets, never logged or put in a report or a URL.
    static const std::string_view apiKey;
    static const std::string_view facebookAppId;
    static const std::string_view analyticsKey;
    // The encrypted configuration database's key is derived from this.
    static const std::string_view configPassPhrase;
    static const std::string_view postMatchInterstitialId;
    static const std::string_view postMatchInterstitialTabletId;
    static const std::string_view menuBannerId;
    static const std::string_view menuLeaderboardId;
    static const std::string_view scorecardBannerId;
    static const std::string_view scorecardLeaderboardId;
    static const std::string_view rewardedVideoPhoneId;
    static const std::string_view rewardedVideoTabletId;
    static const std::string_view crossPromoId;

    // Test switches, all off in a normal build.
    static inline bool aiAutoPlay = buildconfig::aiAutoPlay;
    static constexpr bool debug = buildconfig::debug;
    static constexpr bool adTesting = buildconfig::adTesting;
    static inline bool shouldUserBeDoneOldTutorial = buildconfig::shouldUserBeDoneOldTutorial;
    static inline bool shouldAlwaysShowBanners = buildconfig::shouldAlwaysShowBanners;
    static inline bool shouldNotificationBeMinutes = buildconfig::shouldNotificationBeMinutes;
    static inline bool shouldAlwaysShowRating = buildconfig::shouldAlwaysShowRating;
    static inline bool showFPSCounter = buildconfig::showFPSCounter;
};

}  // namespace lobwick::data
