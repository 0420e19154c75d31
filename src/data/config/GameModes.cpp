#include "data/config/GameModes.h"

#include "data/config/Gender.h"

#include <algorithm>

namespace lobwick::data {

namespace {
bool ofYear(std::string_view mode, std::string_view year) {
    return GameModes::isSlam(mode) && mode.substr(2) == year;
}
}  // namespace

bool GameModes::isSlam(std::string_view mode) {
    return std::find(slams.begin(), slams.end(), mode) != slams.end();
}

bool GameModes::is2014Slam(std::string_view mode) {
    return ofYear(mode, "2014");
}
bool GameModes::is2015Slam(std::string_view mode) {
    return ofYear(mode, "2015");
}
bool GameModes::is2017Slam(std::string_view mode) {
    return ofYear(mode, "2017");
}

bool GameModes::is2014or15or17or19Slam(std::string_view mode) {
    return is2014Slam(mode) || is2015Slam(mode) || is2017Slam(mode) || ofYear(mode, "2019");
}

int GameModes::getSetsForSlams(std::string_view slamId, std::string_view gender,
                               bool hasCompletedOldTutorial) {
    if (!hasCompletedOldTutorial || !is2014or15or17or19Slam(slamId)) return 1;
    return gender == Gender::female ? 3 : 5;
}

std::string_view GameModes::slamVenueId(std::string_view slamId) {
    if (!isSlam(slamId)) return {};
    std::string_view prefix = slamId.substr(0, 2);
    if (prefix == "au") return "melbournePark";
    if (prefix == "fr") return "rolandGarros";
    if (prefix == "en") return "wimbledon";
    return "flushingMeadows";
}

}  // namespace lobwick::data
