/*
 * Answers questions about a mode id by looking up its slam edition; an id that find() does not
 * know counts as no slam, belongs to no year and has an empty venue.
 */
#include "data/config/GameModes.h"

#include "data/config/Gender.h"

namespace lobwick::data {

namespace {
bool ofYear(std::string_view mode, std::string_view year) {
    const SlamEdition* edition = SlamEditions::find(mode);
    return edition && edition->year() == year;
}
}  // namespace

bool GameModes::isSlam(std::string_view mode) {
    return SlamEditions::find(mode) != nullptr;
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

// A 2014 edition with the old tutorial completed gives 3 for Gender::female and 5 for any other
// gender text; without that tutorial, or for a 2013 edition, it gives 1.
int GameModes::getSetsForSlams(std::string_view slamId, std::string_view gender,
                               bool hasCompletedOldTutorial) {
    if (!hasCompletedOldTutorial || !is2014or15or17or19Slam(slamId)) return 1;
    return gender == Gender::female ? 3 : 5;
}

std::string_view GameModes::slamVenueId(std::string_view slamId) {
    const SlamEdition* edition = SlamEditions::find(slamId);
    return edition ? edition->venue() : std::string_view{};
}

}  // namespace lobwick::data
