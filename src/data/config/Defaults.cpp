/*
 * Supplies the starting values of numeric and text settings. The numeric map is built by build()
 * at the first settings() call, kept in cached() and handed out by reference; reset() empties that
 * cache, so the next call builds a new map with a new install time. The text map is a separate
 * static that reset() does not touch.
 */
#include "data/config/Defaults.h"

#include "data/config/AppConfig.h"
#include "data/config/Id.h"
#include "data/config/SlamEditions.h"
#include "data/utils/TimeUtils.h"

#include <optional>

namespace lobwick::data {

namespace {
std::map<std::string, double> build() {
    const double now = timestamp(Date::now());
    const double buildDate = timestamp(AppConfig::buildDate);
    // playersDownloaded and configDownloaded start at the build date, while promosDownloaded
    // starts at 0. The -1 positions lie outside a zero-based list, unlike the 0 of the club menu.
    std::map<std::string, double> map{
        {std::string(Id::settingsVersion), 0},
        {std::string(Id::installDate), now},
        {std::string(Id::soundVolume), 1},
        {std::string(Id::tutorialCompleted), 0},
        {std::string(Id::tutorialDCFirstPlayedMsg), 0},
        {std::string(Id::tutorialSelectRacquet), 0},
        {std::string(Id::matchesWon), 0},
        {std::string(Id::matchesLost), 0},
        {std::string(Id::firstMatchPlayed), 0},
        {std::string(Id::ratingComplete), 0},
        {std::string(Id::requestRatingIn), 0},
        {std::string(Id::timesRatingShown), 0},
        {std::string(Id::playersDownloaded), buildDate},
        {std::string(Id::configDownloaded), buildDate},
        {std::string(Id::promosDownloaded), 0},
        {std::string(Id::dailyNewTrophyCount), 0},
        {std::string(Id::dailyNewTrophyBest), 0},
        {std::string(Id::friendChallengesLastSync), 0},
        {std::string(Id::lastFriendChallengeId), 0},
        {std::string(Id::lastFriendChallengeLocalNotificationId), 0},
        {std::string(Id::mainMenuPosition), 1},
        {std::string(Id::slamsMenuPosition), 8},
        {std::string(Id::worldDomMenuPosition), 0},
        {std::string(Id::clubMenuPosition), 0},
        {std::string(Id::quickChallengePlayersMaleMenuPosition), -1},
        {std::string(Id::quickChallengePlayersFemaleMenuPosition), -1},
        {std::string(Id::timesOpened), 0},
        {std::string(Id::facebookLoginShown), 0},
        {std::string(Id::lastRetentionLocalNotificationId), 0},
        {std::string(Id::quickTutorialShown), 0},
        {std::string(Id::quickChallengeOpponentsMenuPosition), -1},
    };
    // Editions that own list positions add their keys here, so a new one needs no line in the list
    // above. emplace keeps an entry that already exists: a repeated key retains its first value.
    for (const SlamEdition* edition : SlamEditions::all) {
        if (!edition->ownsListPositions()) continue;
        map.emplace(edition->womenListPosition(), edition->listPositionDefault());
        map.emplace(edition->menListPosition(), edition->listPositionDefault());
    }
    return map;
}
// A function-local static, constructed at first use, so it does not depend on the initialisation
// order of other source files.
std::optional<std::map<std::string, double>>& cached() {
    static std::optional<std::map<std::string, double>> map;
    return map;
}
}  // namespace

const std::map<std::string, double>& Defaults::settings() {
    // Built at first use in a run: "installDate" is the time of that first use.
    auto& map = cached();
    if (!map) map = build();
    return *map;
}

// Destroys the map: a reference obtained earlier from settings() must not be used after this call.
void Defaults::reset() {
    cached().reset();
}

const std::map<std::string, std::string>& Defaults::textSettings() {
    static const std::map<std::string, std::string> map{
        {std::string(Id::currentRacquet), std::string(Id::racquetStandard)}};
    return map;
}

}  // namespace lobwick::data
